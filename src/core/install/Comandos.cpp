/*
 * Builds one fixed table of main-menu entries and looks entries up in it by object name. The table
 * is made on the first call of comandos() and shared from then on by every caller, and comando()
 * searches that same table instead of keeping an index of its own. Hierarchy is expressed by name:
 * an entry of a menu repeats the object name of that menu in grupo, while top-level entries leave
 * grupo empty. Nothing is read from the database or checked against it here, so tags and program
 * names must be kept in step with the stored rights by hand.
 */
#include "install/Comandos.h"

namespace vortiga {

// Returns a reference to the one list, not a copy, so addresses of its entries stay valid while
// the program runs. Because the list is a local static, code that runs during the start-up of
// other static objects can also call this without finding it empty.
const std::vector<Comando>& comandos()
{
    // The values follow the field order of Comando: objeto, legenda, tag, programa, grupo, titulo.
    // Reordering the struct would silently swap texts here, since five of the six are strings. A
    // menu stands before the entries that name it in grupo, so a single forward pass meets
    // "mnuTecnico" (tag 200) before "Seleo3" (tag 101, grupo "mnuTecnico"). Tags and object names
    // do not repeat; a new entry needs an unused one of each. Some names differ by very little,
    // such as "Polpa1" (data sheet) and "Polpa2" (accessories).
    static const std::vector<Comando> lista = {
        // The designer's menu.
        {"Seleo1", "&Seleção", 54, "SELECAO", "", "Projeto"},
        {"Listagem1", "&Listagem", 74, "LISTAGEM", "", "Listagem"},
        {"Configurao1", "C&onfiguração", 0, "CONFIGURACAO", "", "Configuração"},
        // Work forms of the office, grouped by subject.
        {"mnuTecnico", "&Técnico", 200, "MENU TECNICO", "", ""},
        {"Seleo3", "&Consulta de Propostas", 101, "CONSULTA PROPOSTAS", "mnuTecnico", "Consulta"},
        {"CurvaCaracteristica1", "Curva Ca&racterística", 102, "CURVA CARACTERISTICA", "mnuTecnico", "Curva Característica"},
        {"CorreodeViscosidade1", "Correção de &Viscosidade", 103, "CORRECAO VISCOSIDADE", "mnuTecnico", "Correção de Viscosidade"},
        {"SeleoSimplificada1", "Proposta &Manual Simplificada", 104, "PROPOSTA MANUAL", "mnuTecnico", "Proposta Manual Simplificada"},
        {"mnuEscopo", "&Escopo", 201, "MENU ESCOPO", "", ""},
        {"Horizontais1", "Acessórios Bombas &Horizontais", 111, "ACESSORIOS HORIZONTAIS", "mnuEscopo", "Acessórios Bombas Horizontais - 1"},
        {"Verticais1", "Acessórios Bombas &Verticais", 112, "ACESSORIOS VERTICAIS", "mnuEscopo", "Acessórios Bombas Verticais - Tela1"},
        {"Submersiveis1", "Acessórios Bombas Sub&mersíveis", 113, "ACESSORIOS SUBMERSIVEIS", "mnuEscopo", "Acessórios Bombas Submersíveis - 1"},
        {"Submersas1", "Acessórios Bombas &Submersas", 114, "ACESSORIOS SUBMERSAS", "mnuEscopo", "Seleção de Acessórios para Bombas Submersas"},
        {"Polpa2", "Acessórios Bomba de &Polpa", 115, "ACESSORIOS POLPA", "mnuEscopo", "Acessórios Bomba de Polpa - 1"},
        {"Preos1", "&Composição de Preços", 116, "COMPOSICAO PRECOS", "mnuEscopo", "Composição de Preços"},
        {"mnuFolhas", "&Folhas de Dados", 202, "MENU FOLHAS DE DADOS", "", ""},
        {"Horizontal1", "Bomba &Horizontal", 121, "FOLHA DADOS HORIZONTAL", "mnuFolhas", "Folha de dados - Bomba Horizontal 1"},
        {"Vertical1", "Bomba &Vertical", 122, "FOLHA DADOS VERTICAL", "mnuFolhas", "Folha de dados - Verticais 1"},
        {"Submersvel1", "Bomba Sub&mersível", 123, "FOLHA DADOS SUBMERSIVEL", "mnuFolhas", "Folha de Dados - Submersíveis 1"},
        {"Submersa1", "Bomba &Submersa", 124, "FOLHA DADOS SUBMERSA", "mnuFolhas", "Folha de Dados - Submersas 1"},
        {"Polpa1", "Bomba de &Polpa", 125, "FOLHA DADOS POLPA", "mnuFolhas", "Folha de Dados - Bomba Polpa 1"},
        {"mnuDocumentos", "&Documentos", 203, "MENU DOCUMENTOS", "", ""},
        {"PropostaCompleta1", "Proposta &Completa", 131, "PROPOSTA COMPLETA", "mnuDocumentos", "Impressão da Proposta"},
        {"PropostaFax1", "Proposta-&Fax", 132, "PROPOSTA FAX", "mnuDocumentos", "Emissão de Proposta-Fax"},
        {"mnuVendas", "&Vendas", 204, "MENU VENDAS", "", ""},
        {"Registro1", "&Registro de Consulta", 141, "REGISTRO CONSULTA", "mnuVendas", "Registro de Consulta"},
        {"Status1", "&Status da Proposta", 142, "STATUS PROPOSTA", "mnuVendas", "Status da Proposta"},
        {"Atualizao1", "&Atualização do Status", 143, "ATUALIZACAO STATUS", "mnuVendas", "Atualização do Status da Proposta"},
        {"Reviso1", "Re&visão da Proposta", 144, "REVISAO PROPOSTA", "mnuVendas", "Revisão da Proposta"},
        {"Cpia1", "&Cópia de Propostas", 145, "COPIA PROPOSTAS", "mnuVendas", "Cópia de Propostas"},
        {"CadastroFAP1", "Cadastro da &FAP", 146, "CADASTRO FAP", "mnuVendas", "Cadastro da FAP"},
        {"PeasSobressalentes1", "&Peças Sobressalentes", 147, "PECAS SOBRESSALENTES", "mnuVendas", "Seleção de Peças Sobressalentes"},
        {"mnuCadastros", "Cada&stros", 205, "MENU CADASTROS", "", ""},
        {"Clientes1", "&Clientes", 151, "CADASTRO CLIENTES", "mnuCadastros", "Cadastro de Clientes"},
        {"Contato1", "C&ontatos", 152, "CADASTRO CONTATOS", "mnuCadastros", "Cadastro de Contatos"},
        {"Coordenadores3", "Coor&denadores", 153, "CADASTRO COORDENADORES", "mnuCadastros", "Cadastro de Coordenadores"},
        {"DivisodeVendas1", "Divisões de &Vendas", 154, "CADASTRO DIVISOES", "mnuCadastros", "Cadastro de Divisões de Vendas"},
        {"Acessorios1", "&Acessórios", 155, "CADASTRO ACESSORIOS", "mnuCadastros", "Cadastro de Acessórios"},
        {"Instalao2", "&Instalação", 156, "CADASTRO INSTALACAO", "mnuCadastros", "Cadastro da Instalação"},
        {"Permisses1", "&Permissões", 157, "PERMISSOES", "mnuCadastros", "Administração"},
        {"mnuRelatorios", "&Relatórios", 206, "MENU RELATORIOS", "", ""},
        {"AEPD1", "AEPD - Elaboração de Propostas por Divisão", 161, "RELATORIO AEPD", "mnuRelatorios", "Acompanhamento Elaboração Propostas - Divisão"},
        {"AEPI1", "AEPI - Elaboração de Propostas Individual", 162, "RELATORIO AEPI", "mnuRelatorios", "Acompanhamento Elaboração Propostas - Individual"},
        {"APVPI1", "APVPI - Vendas x Propostas Individual", 163, "RELATORIO APVPI", "mnuRelatorios", "Análise de Perform. Vendas x Propostas - Individual"},
        {"APVPS1", "APVPS - Vendas x Propostas por Segmento", 164, "RELATORIO APVPS", "mnuRelatorios", "Análise de Perform. Vendas x Propostas - Segmento"},
        {"APVPD1", "APVPD - Vendas x Propostas por Divisão", 165, "RELATORIO APVPD", "mnuRelatorios", "Análise de Perform. Vendas x Propostas - Divisão"},
        {"RAPI1", "RAPI - Aproveitamento Individual", 166, "RELATORIO RAPI", "mnuRelatorios", "Aproveitamento de Propostas - Individual"},
        {"RAPD1", "RAPD - Aproveitamento por Divisão", 167, "RELATORIO RAPD", "mnuRelatorios", "Aproveitamento de Propostas - por Divisão"},
        {"RAPS1", "RAPS - Aproveitamento por Segmento", 168, "RELATORIO RAPS", "mnuRelatorios", "Aproveitamento de Propostas - por Segmento"},
        {"RAPM1", "RAPM - Aproveitamento por Modelo", 169, "RELATORIO RAPM", "mnuRelatorios", "RAP por Modelo de Bomba"},
        {"APVI1", "APVI - Performance de Vendas Individual", 170, "RELATORIO APVI", "mnuRelatorios", "Análise de Performance de Vendas - Individual"},
        {"mnuUtilitarios", "&Utilitários", 207, "MENU UTILITARIOS", "", ""},
        {"Utilitrios1", "&Exportação e Importação", 171, "UTILITARIOS", "mnuUtilitarios", "Utilitários"},
        {"mnuAjuda", "A&juda", 208, "MENU AJUDA", "", ""},
        {"Ajuda2", "&Conteúdo", 181, "AJUDA", "mnuAjuda", ""},
        {"Sobre1", "&Sobre", 182, "SOBRE", "mnuAjuda", "Sobre"},
        // Exit stays last on the menu bar.
        {"Sair1", "S&air", 92, "SAIR", "", ""},
    };
    // The reference outlives the call because the list has static storage; being const, it cannot
    // be changed by callers who share it.
    return lista;
}

// The match is exact and case-sensitive, on the object name and not on the caption. "Sair1" finds
// the entry with tag 92, while "sair1" or "S&air" finds nothing. Menus can be found too, so a
// result may be an entry with an empty titulo.
const Comando* comando(const QString& objeto)
{
    // A linear search is enough for a list this short. The loop variable must stay a reference:
    // with a copy, the address returned below would point to an object that ends with the
    // iteration.
    for (const Comando& c : comandos())
        if (c.objeto == objeto)
            return &c;
    // An unknown or empty name ends here, as no entry has an empty objeto; callers must test the
    // pointer before using it.
    return nullptr;
}

} // namespace vortiga
