#include "scope/Polpa.h"

#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "scope/Comum.h"
#include "scope/Motores.h"
#include "scope/PrecoTestesDesenhos.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>

namespace vortiga::escopo::polpa {

namespace {

const QString kFamilia = QStringLiteral("L");

// ---------------------------------------------------------------------------------------------
// Texts of the stored rows

QString textoBase(Base b)
{
    switch (b) {
    case Base::AoLado: return QStringLiteral("AO LADO");
    case Base::OverHead: return QStringLiteral("EM CIMA");
    case Base::AtrasElevado: return QStringLiteral("ATRÁS ELEVADO");
    case Base::AtrasAlinhado: return QStringLiteral("ATRÁS ALINHADO");
    case Base::Sem: break;
    }
    return {};
}

Base baseDe(const QString& ca1)
{
    if (mesmoCodigo(ca1, QStringLiteral("AO LADO")))
        return Base::AoLado;
    if (mesmoCodigo(ca1, QStringLiteral("EM CIMA")))
        return Base::OverHead;
    if (mesmoCodigo(ca1, QStringLiteral("ATRÁS ELEVADO")))
        return Base::AtrasElevado;
    if (mesmoCodigo(ca1, QStringLiteral("ATRÁS ALINHADO")))
        return Base::AtrasAlinhado;
    return Base::Sem;
}

// ---------------------------------------------------------------------------------------------
// The handlers of the pages

bool comMotor(const Pagina1& p) { return p.fornecimento != Fornecimento::SemMotor; }
bool eletrico(const Pagina1& p) { return comMotor(p) && p.acionador == Acionador::Eletrico; }

void limpaListasMotor(Pagina1& p)
{
    p.fabricantes.clear();
    p.potencias.clear();
    p.protecoes.clear();
    p.carcacas.clear();
    p.voltagens.clear();
    p.fabricante.clear();
    p.potencia.clear();
    p.protecao.clear();
    p.carcaca.clear();
    p.voltagem.clear();
}

void limpaPolias(Pagina1& p) { p.polias = {}; }

void limpaModelosLuva(Pagina1& p)
{
    p.luvaModelos.clear();
    p.luvaModelo.clear();
    p.pesoLuva.clear();
    p.codSymixLuva.clear(); // no code for a model that is not shown
}

// The guard material: none without a guard on an elastic coupling; a guard chosen with no material
// yet takes the first one offered, as choosing the guard does, so that a guard kept from the opening
// state is not left out of the save for want of a material.
void regraMaterialProtetor(Pagina1& p)
{
    if (!p.comProtetor || p.transmissao != Transmissao::LuvaElastica)
        p.materialProtetor.clear();
    else if (p.materialProtetor.isEmpty())
        p.materialProtetor = materiaisProtetor().first();
}

// The coupling makers again (the coupling choice cleared) and the spacer length.
void cargaLuvFabr(EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    limpaModelosLuva(p);
    p.luvaFabricante.clear();
    const bool comEspacador = p.comEspacador && p.transmissao == Transmissao::LuvaElastica;
    p.tamanhoEspacador = comEspacador ? QString::number(e.linha.comprEspacador) : QStringLiteral("0");
    p.luvaFabricantes = fabricantesLuva(comEspacador);
}

void habilitaLuva(EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    if (p.transmissao == Transmissao::LuvaElastica) {
        limpaPolias(p);
    } else {
        p.comEspacador = false;
        p.luvaFabricante.clear();
        limpaModelosLuva(p);
        if (p.transmissao == Transmissao::Sem)
            limpaPolias(p);
    }
    cargaLuvFabr(e);
    regraMaterialProtetor(p);
}

// The driver rule: an engine, a turbine or no motor has no electric data; the model of an engine
// or turbine only with one.
void limpaAcionador(Pagina1& p)
{
    if (!eletrico(p)) {
        p.polos.clear();
        p.fases.clear();
        p.isolacao.clear();
        p.frequencia.clear();
        p.forma.clear();
        p.voltagem.clear();
        p.voltagens.clear();
        p.carcaca.clear();
        p.carcacas.clear();
        p.protecao.clear();
        p.protecoes.clear();
        // No catalogue motor goes with an engine, a turbine or no motor.
        p.codSymixMotor.clear();
    }
    if (p.acionador == Acionador::Eletrico || !comMotor(p))
        p.modeloAcionador.clear();
}

// A motor supplied again after "Sem Motor", or an electric driver again, runs at the line's frequency,
// which the motor's lists and the coupling's need: the page shows it again from the line.
void frequenciaDaLinha(EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    if (eletrico(p) && p.frequencia.trimmed().isEmpty()) {
        p.frequencia = e.linha.frequencia;
        p.classeRotacao = motor::rotacaoSincrona(p.rotacao, p.frequencia);
    }
}

void selecionaFabricante(const QSqlDatabase& db, Pagina1& p)
{
    p.fabricantes = motor::fabricantes(db);
    p.fabricante = p.fabricantes.isEmpty() ? QString() : p.fabricantes.first();
}

// The supply rule; a message when the supply chosen is not offered.
motor::Filtro filtro(const Pagina1& p);

// The motor boxes a maker's motor was chosen with (Pagina1::motorDoFabricanteCom).
QStringList caixasMotor(const Pagina1& p)
{
    return {QString::number(int(p.acionador)), QString::number(p.classeRotacao), p.frequencia, p.fabricante, p.potencia,
            p.protecao, p.carcaca, p.voltagem};
}

void lembraMotor(Pagina1& p)
{
    if (p.fornecimento != Fornecimento::MotorWQB || p.codSymixMotor.trimmed().isEmpty())
        return;
    p.motorDoFabricante = p.codSymixMotor;
    p.motorDoFabricanteCom = caixasMotor(p);
}

std::optional<Mensagem> habilitaMotor(const QSqlDatabase& db, EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    std::optional<Mensagem> aviso;
    if (p.fornecimento == Fornecimento::SelecaoWEG) {
        aviso = Mensagem("Esta opção não está disponível no momento!");
        p.fornecimento = Fornecimento::MotorWQB;
    }
    if (p.fornecimento == Fornecimento::SemMotor) {
        p.transmissao = Transmissao::Sem;
        habilitaLuva(e);
        limpaListasMotor(p);
        p.polos.clear();
        p.isolacao.clear();
        p.forma.clear();
        p.fases.clear();
        p.pesoMotor.clear();
    }
    limpaAcionador(p);
    frequenciaDaLinha(e);
    if (p.fornecimento == Fornecimento::MotorWQB) {
        // The motor the page shows, chosen under another supply, becomes the maker's motor of the
        // catalogue again, priced from it, rather than left to choose.
        const QString mostrado = p.fabricante;
        const QStringList caixas = caixasMotor(p);
        selecionaFabricante(db, p);
        if (!mostrado.isEmpty() && p.fabricantes.contains(mostrado)) {
            p.fabricante = mostrado;
            if (eletrico(p) && cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca, &p.voltagem}))
                p.codSymixMotor = motor::eletricos(db, filtro(p)).codigo;
            // The maker's motor chosen before, still shown: its code again.
            if (p.codSymixMotor.isEmpty() && !p.motorDoFabricante.isEmpty() && caixas == p.motorDoFabricanteCom)
                p.codSymixMotor = p.motorDoFabricante;
            lembraMotor(p);
        }
    } else {
        p.codSymixMotor.clear();
    }
    return aviso;
}

motor::Filtro filtro(const Pagina1& p)
{
    motor::Filtro f;
    f.fabricante = p.fabricante;
    f.classe = p.classeRotacao;
    f.frequencia = p.frequencia;
    f.potencia = p.potencia;
    f.protecao = p.protecao;
    f.carcaca = p.carcaca;
    f.voltagem = p.voltagem;
    return f;
}

// The motor steps from `desde` (1 powers, 2 protections, 3 frames, 4 voltages, 5 electric data)
// down to the weight, the poles and the coupling makers. A step that cannot run leaves its list
// empty.
void cascata(const QSqlDatabase& db, EstadoPolpa& e, int desde)
{
    Pagina1& p = e.p1;
    if (desde <= 1) {
        p.potencias.clear();
        p.potencia.clear();
        if (comMotor(p) && cheio({&p.frequencia, &p.fabricante})) {
            const motor::Potencias l = motor::potencias(db, filtro(p), p.potenciaBase, p.potenciaRecomendada);
            p.potencias = l.potencias;
            p.potencia = l.selecionada >= 0 ? l.potencias.at(l.selecionada) : QString();
        }
    }
    using Lista = QStringList (*)(const QSqlDatabase&, const motor::Filtro&);
    const std::pair<Lista, std::pair<QStringList*, QString*>> listas[] = {
        {&motor::protecoes, {&p.protecoes, &p.protecao}},
        {&motor::carcacas, {&p.carcacas, &p.carcaca}},
        {&motor::voltagens, {&p.voltagens, &p.voltagem}},
    };
    for (int i = 0; i < 3; ++i) {
        if (desde > i + 2)
            continue;
        const auto& [coluna, alvo] = listas[i];
        alvo.first->clear();
        alvo.second->clear();
        bool pode = eletrico(p) && cheio({&p.potencia, &p.frequencia, &p.fabricante});
        for (int j = 0; j < i; ++j)
            pode = pode && !listas[j].second.second->trimmed().isEmpty();
        if (!pode)
            continue;
        *alvo.first = coluna(db, filtro(p));
        *alvo.second = alvo.first->isEmpty() ? QString() : alvo.first->first();
    }
    if (desde <= 5) {
        p.forma.clear();
        p.fases.clear();
        p.isolacao.clear();
        p.codSymixMotor.clear();
        if (comMotor(p) && eletrico(p) &&
            cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca, &p.voltagem})) {
            const motor::Eletricos m = motor::eletricos(db, filtro(p));
            p.forma = m.forma;
            p.fases = m.fases;
            p.isolacao = m.isolacao;
            if (p.fornecimento == Fornecimento::MotorWQB)
                p.codSymixMotor = m.codigo;
            lembraMotor(p);
        }
    }
    if (comMotor(p))
        p.pesoMotor = motor::peso(db, p.codSymixMotor);
    p.polos = polos(p);
    if (p.transmissao == Transmissao::LuvaElastica)
        cargaLuvFabr(e);
}

// The coupling maker, the motor and the header are complete: the model list can be built.
bool luvaCompleta(const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    return cheio({&p.luvaFabricante, &p.carcaca, &p.voltagem, &p.protecao, &p.fabricante, &p.potencia, &e.linha.chave.numero,
                  &e.linha.chave.versao, &p.frequencia}) &&
           e.linha.chave.linha > 0;
}

void pesoLuvaDoModelo(const QSqlDatabase& db, Pagina1& p)
{
    p.pesoLuva.clear();
    for (const ModeloLuva& m : p.luvaModelos)
        if (!p.luvaModelo.isEmpty() && m.modelo == p.luvaModelo) {
            p.pesoLuva = pesoLuva(db, m.codigo);
            p.codSymixLuva = m.codigo;
            return;
        }
}

// The speed as the page shows and takes it (interface language); 0 when it is no whole number.
int rotacaoDigitada(const QString& rotacao)
{
    const numero::Leitura l = numero::le(rotacao, numero::Campo::inteiro().entre(0, 1e9));
    return l.valor ? static_cast<int>(*l.valor) : 0;
}

std::vector<ModeloLuva> buscaModelosLuva(const QSqlDatabase& db, const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    const std::optional<double> potencia = numeroLido(p.potencia);
    if (!potencia)
        return {};
    const int eixoMotor = motor::diametroEixo(db, filtro(p), QStringLiteral("B3D"), motor::Condicoes::Todas);
    return modelosLuva(db, p.luvaFabricante, *potencia, classeRotacaoLuva(rotacaoDigitada(p.rotacao)),
                       p.comEspacador ? e.linha.comprEspacador : 0, eixoMotor, e.linha.diamEixoCon);
}

void selecionaLuvaModelo(const QSqlDatabase& db, EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    limpaModelosLuva(p);
    p.luvaModelos = buscaModelosLuva(db, e);
    if (!p.luvaModelos.empty())
        p.luvaModelo = p.luvaModelos.front().modelo;
    pesoLuvaDoModelo(db, p);
}

// The frequency handler: the power basis, the speed class, and with a basis the motor lists.
// The catalogue's construction row of the size (its spacer length and shaft diameter).
db::Leitura leituraConstrutivos(const QString& modelo, const QString& tamanho)
{
    return db::doCatalogo(QStringLiteral("SELECT COMPR_ESPACADOR, DIAM_EIXO_CON FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                          {modelo, tamanho});
}

// The pump's item codes of the line's size and materials, the first in key order first.
db::Leitura leituraCodigoBomba(const QSqlDatabase& db, const LinhaPolpa& l)
{
    return db::doCatalogo(QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ? "
                                         "AND COD_SYMIX_BOMBA IS NOT NULL ORDER BY ") +
                              db::ordemBytes(db, QStringLiteral("ROSCADA_FLANGEADA, FASES_MOTOR, FREQUENCIA_MOTOR, VOLTAGEM_MOTOR")) +
                              QStringLiteral(", ") + db::ordemNulosPrimeiro(db, QStringLiteral("POTENCIA_MOTOR, ROTACAO_MOTOR")) +
                              QStringLiteral(", ") + db::ordemBytes(db, QStringLiteral("COD_SYMIX_BOMBA")),
                          {l.modelo, l.tamanho, l.combMatl});
}

void mudaFrequencia(const QSqlDatabase& db, EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    if (e.linha.motorRecomendado.trimmed().isEmpty())
        p.potenciaBase = e.linha.potencias.noCatalogo(p.potenciaConsumida).value_or(0);
    p.classeRotacao = motor::rotacaoSincrona(p.rotacao, p.frequencia);
    if (p.potenciaBase != 0)
        cascata(db, e, 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------

QStringList fabricantesLuva(bool comEspacador)
{
    QStringList l{QStringLiteral("VULKAN NOR-MEX"), QStringLiteral("FLEXIBOX"), QStringLiteral("FALK")};
    if (!comEspacador)
        l << QStringLiteral("TETEFLEX");
    l << QStringLiteral("OUTROS");
    return l;
}

EstadoPolpa estadoInicial()
{
    EstadoPolpa e;
    // The voltages the box holds until the first list load replaces them.
    e.p1.voltagens = {QStringLiteral("220"), QStringLiteral("380 "), QStringLiteral("440"), QStringLiteral("660"),
                      QStringLiteral("760")};
    e.p1.luvaFabricantes = fabricantesLuva(false);
    return e;
}

void zera(EstadoPolpa& e)
{
    Pagina1& p = e.p1;
    p.fornecimento = Fornecimento::MotorWQB;
    p.acionador = Acionador::Eletrico;
    limpaListasMotor(p);
    p.forma.clear();
    p.transmissao = Transmissao::Sem;
    p.comEspacador = false;
    habilitaLuva(e);
    p.materialProtetor.clear();
    p.base = Base::Sem;
    p.rotacao.clear();
    p.potenciaConsumida.clear();
    p.fases.clear();
    p.polos.clear();
    p.isolacao.clear();
    p.frequencia.clear();
    p.pesoMotor.clear();
    p.modeloAcionador.clear();
    p.tamanhoEspacador = QStringLiteral("0");
    p.pesoLuva.clear();
    p.codSymixMotor.clear();
    e.p2.outros = {};
    e.p2.testes = false;
    e.p2.desenhos = false;
    // The pages no longer show the line: it is chosen again before "Próxima" or a save.
    e.linhaCarregada = false;
}

// ---------------------------------------------------------------------------------------------
// Rules

QString polos(const Pagina1& p)
{
    if (p.rotacao.trimmed().isEmpty() || !eletrico(p))
        return {};
    // The poles of the synchronous speed of the line's frequency.
    return motor::polosDaRotacao(p.rotacao, p.frequencia);
}

std::optional<double> potenciaComoNumero(const QString& texto) { return numeroLido(texto); }

Mensagem motivoSemPotencias(const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    if (!e.linhaCarregada || !comMotor(p) || !p.potencias.isEmpty())
        return {};
    if (!eletrico(p))
        return Mensagem("Potências listadas só para acionador elétrico");
    if (p.fabricante.trimmed().isEmpty() || !numeroDigitado(p.frequencia))
        return Mensagem("Escolha o fabricante e informe a frequência do motor");
    if (p.classeRotacao == 0)
        return Mensagem("Nenhum motor do catálogo para esta rotação");
    if (p.potenciaBase == 0)
        return Mensagem("A linha não tem potência consumida nem motor recomendado");
    return Mensagem("Nenhum motor deste fabricante para esta rotação, frequência e potência");
}

Mensagem motivoSemModelosLuva(const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    if (!e.linhaCarregada || p.transmissao != Transmissao::LuvaElastica || !p.luvaModelos.empty())
        return {};
    // A speed no coupling class takes lists no coupling of any maker: said first.
    if (!p.rotacao.trimmed().isEmpty() && classeRotacaoLuva(rotacaoDigitada(p.rotacao)) == 0)
        return motivoSemClasseLuva(p.rotacao);
    if (p.luvaFabricante.trimmed().isEmpty())
        return Mensagem("Escolha o fabricante da luva");
    if (!luvaCompleta(e) || !numeroLido(p.potencia))
        return Mensagem("Escolha o motor até a voltagem antes da luva");
    return Mensagem("Nenhuma luva deste fabricante para esta potência, rotação, espaçador e eixos");
}

// ---------------------------------------------------------------------------------------------
// Changes on the pages

std::optional<Mensagem> aplica(const QSqlDatabase& db, EstadoPolpa& e, Mudanca m)
{
    Pagina1& p = e.p1;
    std::optional<Mensagem> aviso;
    switch (m) {
    case Mudanca::Fornecimento: aviso = habilitaMotor(db, e); break;
    case Mudanca::Acionador:
        limpaAcionador(p);
        frequenciaDaLinha(e);
        break;
    case Mudanca::Fabricante: cascata(db, e, 1); break;
    case Mudanca::Potencia: cascata(db, e, 2); break;
    case Mudanca::Protecao: cascata(db, e, 3); break;
    case Mudanca::Carcaca: cascata(db, e, 4); break;
    case Mudanca::Voltagem: cascata(db, e, 5); break;
    case Mudanca::Frequencia: mudaFrequencia(db, e); break;
    case Mudanca::Transmissao: habilitaLuva(e); break;
    case Mudanca::Espacador: cargaLuvFabr(e); break;
    case Mudanca::Protetor:
        p.materialProtetor =
            p.comProtetor && p.transmissao == Transmissao::LuvaElastica ? materiaisProtetor().first() : QString();
        break;
    case Mudanca::LuvaFabricante:
        if (luvaCompleta(e))
            selecionaLuvaModelo(db, e);
        else
            limpaModelosLuva(p);
        break;
    case Mudanca::LuvaModelo: pesoLuvaDoModelo(db, p); break;
    case Mudanca::TamanhoEspacador:
        if (p.transmissao == Transmissao::LuvaElastica && luvaCompleta(e))
            selecionaLuvaModelo(db, e);
        break;
    case Mudanca::PoliaMotora:
        p.polias.movidaCanais = p.polias.motoraCanais;
        p.polias.movidaPerfil = p.polias.motoraPerfil;
        break;
    }
    return aviso;
}

Habilitacao habilitacao(const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    Habilitacao h;
    h.acionador = comMotor(p);
    h.motor = comMotor(p);
    h.eletrico = eletrico(p);
    h.modeloAcionador = comMotor(p) && p.acionador != Acionador::Eletrico;
    const bool luva = p.transmissao == Transmissao::LuvaElastica;
    h.espacador = h.protetor = h.luva = luva;
    h.tamanhoEspacador = luva && p.comEspacador;
    h.materialProtetor = luva && p.comProtetor;
    h.polias = p.transmissao == Transmissao::Polia;
    h.pcq = e.p2.testes;
    h.botaoDesenhos = e.p2.desenhos;
    return h;
}

// ---------------------------------------------------------------------------------------------
// The load

Carga carregaLinha(const QSqlDatabase& db, const Autor& autor, const QString& numero, const QString& versao, int linha)
{
    Carga c;
    c.estado = estadoInicial();
    EstadoPolpa& e = c.estado;
    LinhaPolpa& l = e.linha;
    Pagina1& p = e.p1;
    Pagina2& q = e.p2;
    l.chave = {numero, versao, linha, {}};
    zera(e);
    // The weights of accessories the load reads, read once while it lasts.
    const db::Passo passo(db);
    // The line's own rows and what the page read of them: one round trip.
    const LeituraDaLinha lida = leLinhaDaPagina(db, l.chave, formaDaLinha(db, QStringLiteral("L")));
    exigeLeituraDaLinha(db, autor, l.chave, lida, l.cliente, l.moeda);
    e.lido = lida.lido;
    selecionaFabricante(db, p);

    const QSqlRecord lp = leLinhaProposta(lida.linha, l.chave);
    l.tipoSelecao = db::text(lp, QStringLiteral("TIPO_SELECAO")).trimmed();
    if (foraDoVortiga(lp)) {
        c.resultado = ResultadoCarga::ForaDoVortiga;
        c.aviso = avisoForaDoVortiga();
        return c;
    }
    auto numeroGuardado = [&](const char* col) { return numeroDaLinha(lp, col, l.chave); };
    l.tag = db::text(lp, QStringLiteral("TAG"));
    l.qtdBombas = textoNumero(lp.value(QStringLiteral("QTD_BOMBAS")));
    l.modelo = db::text(lp, QStringLiteral("MODELO"));
    l.tamanho = db::text(lp, QStringLiteral("TAMANHO"));
    l.temperatura = static_cast<int>(std::trunc(numeroGuardado("TEMPERATURA_OPERACAO").value_or(0)));
    l.chave.tipoDatasheet = db::text(lp, QStringLiteral("TIPO_DATASHEET")).trimmed();
    l.combMatl = db::text(lp, QStringLiteral("COMB_MATLS"));
    l.frequencia = db::text(lp, QStringLiteral("FREQUENCIA")).trimmed();
    // The line's slurry rows by key word.
    const LinhasGravadas linhas(lida.acessorios, kFamilia);
    const db::Leitura construtivos = leituraConstrutivos(l.modelo, l.tamanho);
    const db::Leitura codigoBomba = leituraCodigoBomba(db, l);
    {
        // The catalogue's reads the line's values give, together (kept for the session): the pump's
        // construction row and item code, the motors of the line's speed class; with the weights of
        // the stored motor and coupling (kept for this load).
        QList<db::Leitura> leituras{construtivos, codigoBomba};
        for (const char* chave : {"ACIONADOR", "LUVA ELASTICA"})
            if (const auto r = linhas.linha(chave); r && !db::text(*r, QStringLiteral("CODIGO_SYMIX")).isEmpty())
                leituras << motor::leituraPeso(db::text(*r, QStringLiteral("CODIGO_SYMIX")));
        if (const std::optional<double> rotacao = numeroGuardado("ROTACAO_NOMINAL"))
            if (const int classe = motor::rotacaoSincrona(QString::number(static_cast<int>(std::trunc(*rotacao))), l.frequencia);
                classe > 0)
                leituras << motor::leituraMotoresDaClasse(db, classe);
        db::leJuntos(db, leituras);
    }
    if (const auto cons = db::primeiraDoCatalogo(db, construtivos.sql, construtivos.valores)) {
        l.comprEspacador = cons->value(0).toInt();
        l.diamEixoCon = cons->value(1).toInt();
    }
    p.tamanhoEspacador = QString::number(l.comprEspacador);
    e.linhaCarregada = l.chave.tipoDatasheet == kFamilia;
    if (!e.linhaCarregada) {
        c.resultado = ResultadoCarga::OutraFamilia;
        c.aviso = Mensagem("TipoDataSheet não é Polpa.");
        return c;
    }

    // Consumed power, speed, power basis and frequency (which builds the motor lists).
    if (const std::optional<double> absorvida = numeroGuardado("POTENCIA_ABSORVIDA_NOMINAL"))
        p.potenciaConsumida = motor::corteDuasCasas(*absorvida);
    if (const std::optional<double> rotacao = numeroGuardado("ROTACAO_NOMINAL"))
        p.rotacao = QString::number(static_cast<int>(std::trunc(*rotacao)));
    const std::optional<double> recomendado = numeroGuardado("MOTOR_RECOMENDADO");
    l.motorRecomendado = recomendado ? textoNumero(lp.value(QStringLiteral("MOTOR_RECOMENDADO"))) : QString();
    // The line's powers in the catalogue's unit the motors are listed in.
    l.potencias = motor::potenciasDaProposta(db, lida.proposta);
    p.potenciaBase = recomendado ? l.potencias.noCatalogo(*recomendado) : l.potencias.noCatalogo(p.potenciaConsumida).value_or(0);
    p.potenciaRecomendada = l.potencias.noCatalogo(recomendado.value_or(0));
    p.frequencia = l.frequencia;
    mudaFrequencia(db, e);

    auto linhaDe = [&](const char* chave) { return linhas.linha(chave); };
    const auto ca = &LinhasGravadas::ca;

    // A line saved before has its "BOMBA" row: there a missing "ACIONADOR" row is "Sem Motor".
    const bool gravadaAntes = linhaDe("BOMBA").has_value();
    if (const auto r = linhaDe("ACIONADOR")) {
        p.fornecimento = fornecMotorDe<Fornecimento>(ca(*r, 6));
        habilitaMotor(db, e);
        p.acionador = acionadorDe<Acionador>(ca(*r, 5));
        limpaAcionador(p);
        p.modeloAcionador = comMotor(p) && p.acionador != Acionador::Eletrico ? db::text(*r, QStringLiteral("DESCRICAO")) : QString();
        p.rotacao = numeroMostrado(ca(*r, 12));
        p.fabricante = ca(*r, 2);
        garanteNaLista(p.fabricantes, p.fabricante);
        p.potencias.clear();
        if (cheio({&p.frequencia, &p.fabricante}))
            p.potencias = motor::potencias(db, filtro(p), p.potenciaBase, p.potenciaRecomendada).potencias;
        p.potencia = numeroMostrado(ca(*r, 9));
        garanteNaLista(p.potencias, p.potencia);
        using Lista = QStringList (*)(const QSqlDatabase&, const motor::Filtro&);
        auto lista = [&](Lista col, QStringList& itens, QString& valor, const QString& guardado, bool carrega) {
            itens.clear();
            if (carrega && eletrico(p))
                itens = col(db, filtro(p));
            valor = guardado;
            garanteNaLista(itens, valor);
        };
        lista(&motor::protecoes, p.protecoes, p.protecao, ca(*r, 4), cheio({&p.potencia, &p.frequencia, &p.fabricante}));
        lista(&motor::carcacas, p.carcacas, p.carcaca, ca(*r, 1),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao}));
        lista(&motor::voltagens, p.voltagens, p.voltagem, ca(*r, 8),
              cheio({&p.potencia, &p.frequencia, &p.fabricante, &p.protecao, &p.carcaca}));
        p.isolacao = ca(*r, 7);
        p.fases = ca(*r, 10);
        // The code is the stored one.
        p.codSymixMotor = p.fornecimento == Fornecimento::MotorWQB ? db::text(*r, QStringLiteral("CODIGO_SYMIX")) : QString();
        lembraMotor(p);
        p.pesoMotor = ca(*r, 13).isEmpty() ? QStringLiteral("0") : numeroMostrado(ca(*r, 13));
        p.polos = ca(*r, 11);
        p.forma = ca(*r, 3);
        p.classArea = ca(*r, 14);
    } else if (gravadaAntes) {
        p.fornecimento = Fornecimento::SemMotor;
        habilitaMotor(db, e);
    }

    if (const auto r = linhaDe("LUVA ELASTICA")) {
        const QString ca6 = ca(*r, 6);
        p.transmissao = mesmoCodigo(ca6, QStringLiteral("WQB"))       ? Transmissao::LuvaElastica
                        : mesmoCodigo(ca6, QStringLiteral("CLIENTE")) ? Transmissao::Polia
                                                          : Transmissao::Sem;
        habilitaLuva(e);
        p.comEspacador = p.transmissao == Transmissao::LuvaElastica && mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
        cargaLuvFabr(e);
        // The spacer length the line stored, typed or the pump's, is shown again and kept.
        if (p.comEspacador && !ca(*r, 7).trimmed().isEmpty())
            p.tamanhoEspacador = numeroMostrado(ca(*r, 7));
        p.comProtetor = !mesmoCodigo(ca(*r, 2), QStringLiteral("SEM"));
        p.materialProtetor = p.comProtetor && p.transmissao == Transmissao::LuvaElastica ? ca(*r, 4) : QString();
        if (p.transmissao == Transmissao::LuvaElastica) {
            p.luvaFabricante = ca(*r, 5);
            garanteNaLista(p.luvaFabricantes, p.luvaFabricante);
            if (luvaCompleta(e))
                p.luvaModelos = buscaModelosLuva(db, e);
            const QString modelo = ca(*r, 3);
            const QString codigo = db::text(*r, QStringLiteral("CODIGO_SYMIX"));
            if (!modelo.isEmpty()) {
                const bool naLista = std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(),
                                                 [&](const ModeloLuva& m) { return m.modelo == modelo; });
                if (!naLista)
                    p.luvaModelos.push_back({modelo, codigo}); // the stored coupling, shown with its code
                p.luvaModelo = modelo;
            }
            p.codSymixLuva = codigo;
            p.pesoLuva = pesoLuva(db, codigo);
        }
    }
    if (const auto r = linhaDe("BASE"))
        p.base = baseDe(ca(*r, 1));
    if (const auto r = linhaDe("POLIAS"); r && p.transmissao == Transmissao::Polia && mesmoCodigo(ca(*r, 1), QStringLiteral("COM")))
        p.polias = {numeroMostrado(ca(*r, 2)), numeroMostrado(ca(*r, 3)), ca(*r, 4),
                    numeroMostrado(ca(*r, 5)), numeroMostrado(ca(*r, 6)), ca(*r, 7)};
    if (const auto r = linhaDe("TESTES E ENSAIOS"))
        q.testes = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    if (const auto r = linhaDe("DESENHOS"))
        q.desenhos = mesmoCodigo(ca(*r, 1), QStringLiteral("COM"));
    leOutros(linhas, q.outros);

    // The pump's item code, also for a line without rows: the first catalogue row in key order.
    p.codSymixBomba = db::escalarDoCatalogo(db, codigoBomba.sql, codigoBomba.valores).toString().trimmed();
    if (p.codSymixBomba.isEmpty())
        p.codSymixBomba = QStringLiteral("0");
    q.outrosOferecidos = outrosAcessorios(db);
    return c;
}

void gravaNaSessao(const LinhaPolpa& l, Sessao& s)
{
    s.Num_Proposta_Atual = l.chave.numero;
    s.Versao_Proposta_Atual = l.chave.versao;
    s.Linha_Proposta_Atual = l.chave.linha > 0 ? QString::number(l.chave.linha) : QString();
    s.Tipo_Datasheet_Atual = l.chave.tipoDatasheet;
    s.Modelo_Atual = l.modelo;
    s.Tamanho_Atual = l.tamanho;
    s.Temperatura_Atual = QString::number(l.temperatura);
    s.Comb_Matl_Atual = l.combMatl;
    s.Frequencia_Atual = l.frequencia;
    if (!l.moeda.isEmpty())
        s.Moeda_Proposta = l.moeda;
    s.Qtd_Bombas_Atual = l.qtdBombas;
    s.Tag_Atual = l.tag;
}

// ---------------------------------------------------------------------------------------------
// Save

std::vector<CampoNumero> numeros(const EstadoPolpa& e)
{
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const numero::Campo decimal = numero::Campo::decimal();
    const numero::Campo inteiro = numero::Campo::inteiro();
    return {
        {&p.rotacao, "Edit2", "Rotação", inteiro},
        {&p.potenciaConsumida, "Edit7", "Pot.Cons.", decimal},
        {&p.frequencia, "Edit14", "Frequência", decimal},
        {&p.pesoMotor, "Edit12", "Peso (Motor)", decimal},
        {&p.tamanhoEspacador, "Edit3", "Tam. espaçador", decimal},
        {&p.polias.motoraDiametro, "ePol_Mot_Diam", "Diâmetro (Polia motora)", decimal},
        {&p.polias.motoraCanais, "ePol_Mot_Can", "Canais (Polia motora)", inteiro},
        {&p.polias.movidaDiametro, "ePol_Mov_Diam", "Diâmetro (Polia movida)", decimal},
        {&p.polias.movidaCanais, "ePol_Mov_Can", "Canais (Polia movida)", inteiro},
        // The second page's (the first has an "Edit17" of its own, the area classification).
        {&q.outros[0].quantidade, "fAcesPolpa2/Edit17", "Qtde (Outros acessórios 1)", inteiro},
        {&q.outros[1].quantidade, "fAcesPolpa2/Edit26", "Qtde (Outros acessórios 2)", inteiro},
        {&q.outros[2].quantidade, "fAcesPolpa2/Edit29", "Qtde (Outros acessórios 3)", inteiro},
    };
}

void verificaEntradas(const EstadoPolpa& e)
{
    exigeNumeros(numeros(e));
    const char* const qtdes[] = {"Qtde (Outros acessórios 1)", "Qtde (Outros acessórios 2)", "Qtde (Outros acessórios 3)"};
    // An item with a description and no quantity is not written; a typed quantity counts rows.
    for (size_t i = 0; i < 3; ++i)
        if (!e.p2.outros[i].descricao.trimmed().isEmpty() && !e.p2.outros[i].quantidade.trimmed().isEmpty())
            exigeQuantidade(e.p2.outros[i].quantidade, QString::fromUtf8(qtdes[i]));
    if (!e.p1.potencia.trimmed().isEmpty() && !numeroLido(e.p1.potencia))
        throw EntradaInvalida(QStringLiteral("Potência"), Mensagem("O valor \"%1\" do campo %2 não é um número: nada foi gravado.")
                                                              .arg(e.p1.potencia)
                                                              .termo(QStringLiteral("Potência")));
}

namespace {

struct Linhas {
    std::vector<Reg_Aces> regs;
    QStringList semPreco;
};

Linhas montaLinhas(const QSqlDatabase& db, const EstadoPolpa& e)
{
    const LinhaPolpa& l = e.linha;
    const Pagina1& p = e.p1;
    const Pagina2& q = e.p2;
    const QString Q = l.qtdBombas;
    const QString moeda = l.moeda;
    Linhas out;
    auto novo = [](const char* chave) {
        Reg_Aces r;
        Inic_Reg_Aces(r);
        r.ACESSORIO_PARA_BOMBA = QString::fromUtf8(chave);
        return r;
    };
    // Every row's price with the others' in one read of the catalogue (Busca_Precos), once they are
    // all made.
    auto preco = [&](Reg_Aces& r, const QString& codigo) {
        r.CODIGO_SYMIX = codigo;
        r.precoAdiado = true;
    };
    // An item of the maker's the page chose from the catalogue.
    auto catalogo = [&](Reg_Aces& r, const QString& codigo, const Mensagem& semCodigo = {}) {
        precoAdiadoDoCatalogo(r, codigo, semCodigo);
    };
    const bool luva = p.transmissao == Transmissao::LuvaElastica;
    ChaveLinha chave = l.chave;
    chave.tipoDatasheet = kFamilia;
    // The tests programme's and drawings list's prices, read with the catalogue's guards of the
    // coupling chosen (when not yet kept): one round trip.
    const bool comProtetor = luva && p.comProtetor && !p.codSymixLuva.isEmpty();
    const db::Leitura protetores = db::doCatalogo(
        QStringLiteral("SELECT COD_SYMIX_PROT_ACO, COD_SYMIX_PROT_LATAO FROM LUVA WHERE COD_SYMIX = ?"), {p.codSymixLuva});
    const Companheiros companheiros = precoCompanheiros(db, chave, moeda, l.modelo, q.testes, q.desenhos,
                                                        comProtetor ? QList<db::Leitura>{protetores} : QList<db::Leitura>{});

    {
        Reg_Aces r = novo("BOMBA");
        r.QUANTIDADE = Q;
        catalogo(r, p.codSymixBomba);
        // "0": the catalogue has no pump of the line's series, size and materials.
        if (p.codSymixBomba.trimmed() == QLatin1String("0"))
            r.semCodigo =
                Mensagem("o catálogo não tem a bomba %1 %2 nos materiais %3").arg(l.modelo).arg(l.tamanho).arg(l.combMatl);
        out.regs.push_back(r);
    }
    if (p.fornecimento != Fornecimento::SemMotor) {
        Reg_Aces r = novo("ACIONADOR");
        r.QUANTIDADE = Q;
        if (p.acionador != Acionador::Eletrico)
            r.DESCRICAO = p.modeloAcionador;
        if (p.fornecimento == Fornecimento::MotorWQB)
            catalogo(r, p.codSymixMotor, Mensagem("nenhum motor do catálogo escolhido"));
        else
            preco(r, QString());
        r.CA1 = p.carcaca;
        r.CA2 = p.fabricante;
        r.CA3 = p.forma;
        r.CA4 = p.protecao;
        r.CA5 = textoAcionador(p.acionador);
        r.CA6 = textoFornecMotor(p.fornecimento);
        r.CA7 = p.isolacao;
        r.CA8 = p.voltagem;
        r.CA9 = numeroGuardado(p.potencia);
        r.CA10 = p.fases;
        r.CA11 = p.polos;
        r.CA12 = numeroGuardado(p.rotacao);
        r.CA13 = numeroGuardado(p.pesoMotor);
        r.CA14 = p.classArea;
        out.regs.push_back(r);
    }
    if (p.base != Base::Sem) {
        Reg_Aces r = novo("BASE");
        r.QUANTIDADE = Q;
        preco(r, QString());
        r.CA1 = textoBase(p.base);
        out.regs.push_back(r);
    }
    if (p.transmissao != Transmissao::Sem) {
        Reg_Aces r = novo("LUVA ELASTICA");
        r.QUANTIDADE = Q;
        if (luva) {
            catalogo(r, p.codSymixLuva, Mensagem("nenhuma luva do catálogo escolhida"));
            r.CA1 = p.comEspacador ? QStringLiteral("COM") : QStringLiteral("SEM");
            r.CA2 = p.comProtetor ? QStringLiteral("COM") : QStringLiteral("SEM");
            r.CA3 = p.luvaModelo;
            r.CA4 = p.materialProtetor;
            r.CA5 = p.luvaFabricante;
            r.CA6 = QStringLiteral("WQB");
            r.CA7 = numeroGuardado(p.tamanhoEspacador);
        } else {
            // A pulley drive: the row says so and carries no coupling.
            preco(r, QString());
            r.CA1 = QStringLiteral("SEM");
            r.CA6 = QStringLiteral("CLIENTE");
            r.CA7 = QStringLiteral("5");
        }
        out.regs.push_back(r);
    }
    // The guard of the chosen coupling, in the chosen material; none without one found.
    if (comProtetor) {
        const auto prot = db::primeiraDoCatalogo(db, protetores.sql, protetores.valores);
        QString codigo;
        if (prot && mesmoCodigo(p.materialProtetor, materiaisProtetor().at(0)))
            codigo = db::text(*prot, QStringLiteral("COD_SYMIX_PROT_ACO")).trimmed();
        else if (prot && mesmoCodigo(p.materialProtetor, materiaisProtetor().at(1)))
            codigo = db::text(*prot, QStringLiteral("COD_SYMIX_PROT_LATAO")).trimmed();
        if (!codigo.isEmpty()) {
            Reg_Aces r = novo("PROTETOR");
            r.QUANTIDADE = Q;
            catalogo(r, codigo);
            out.regs.push_back(r);
        }
    }
    if (p.transmissao == Transmissao::Polia) {
        Reg_Aces r = novo("POLIAS");
        r.QUANTIDADE = QStringLiteral("1");
        r.origemQuantidade = OrigemQuantidade::Conjunto;
        r.CA1 = QStringLiteral("COM");
        r.CA2 = numeroGuardado(p.polias.motoraDiametro);
        r.CA3 = numeroGuardado(p.polias.motoraCanais);
        r.CA4 = p.polias.motoraPerfil;
        r.CA5 = numeroGuardado(p.polias.movidaDiametro);
        r.CA6 = numeroGuardado(p.polias.movidaCanais);
        r.CA7 = p.polias.movidaPerfil;
        out.regs.push_back(r);
    }
    if (q.testes) {
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Testes, Q);
        const PrecoItens& t = companheiros.testes;
        r.VALOR_UNITARIO = t.total.textoCurto();
        out.semPreco << t.semPreco;
        out.regs.push_back(r);
    }
    if (q.desenhos) {
        // Priced by the family's rule for its drawings row (unpriced on a slurry line).
        Reg_Aces r = linhaDoCompanheiro(kFamilia, TipoCompanheiro::Desenhos, Q);
        const PrecoItens& d = companheiros.desenhos;
        r.VALOR_UNITARIO = d.total.textoCurto();
        out.semPreco << d.semPreco;
        out.regs.push_back(r);
    }
    acrescentaOutros(out.regs, q.outros, novo);
    Busca_Precos(db, out.regs, moeda);
    return out;
}

// The line as it stands now: still a slurry line of the selection, with its pumps and currency.
EstadoPolpa linhaAtual(const QSqlDatabase& db, const EstadoPolpa& estado)
{
    const ChaveLinha& chave = estado.linha.chave;
    EstadoPolpa e = estado;
    const QSqlRecord lp = linhaDaGravacao(db, chave, kFamilia, Mensagem("TipoDataSheet não é Polpa."));
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.moeda = moedaProposta(db, chave.numero, chave.versao);
    e.linha.chave.tipoDatasheet = kFamilia;
    return e;
}

// The same from the save's locked read of the line.
EstadoPolpa linhaAtual(const EstadoPolpa& estado, const precos::LinhaLida& lida)
{
    const ChaveLinha& chave = estado.linha.chave;
    EstadoPolpa e = estado;
    const QSqlRecord lp = linhaDaGravacao(lida.linha, chave, kFamilia, Mensagem("TipoDataSheet não é Polpa."));
    e.linha.qtdBombas = qtdBombas(lp, chave);
    e.linha.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    e.linha.chave.tipoDatasheet = kFamilia;
    return e;
}

} // namespace

std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase& db, const EstadoPolpa& e)
{
    return montaLinhas(db, linhaAtual(db, e)).regs;
}

Gravacao grava(const QSqlDatabase& db, const Autor& autor, const EstadoPolpa& estado)
{
    db::Transaction t(db);
    Gravacao g = gravaNaTransacao(db, autor, estado);
    t.commit();
    return g;
}

Gravacao gravaNaTransacao(const QSqlDatabase& db, const Autor& autor, const EstadoPolpa& estado)
{
    const ChaveLinha& chave = estado.linha.chave;
    if (!estado.linhaCarregada || chave.numero.isEmpty() || chave.linha <= 0)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    verificaEntradas(estado);

    // The line, its row locked, with its proposal and its rows: one read.
    const LidoDaLinha& lido = lidoDaPagina(estado.lido);
    const LinhaDoEscopo lidaAgora = leParaAlterar(db, autor, chave).agora;
    const precos::LinhaLida& lida = lidaAgora.linha;
    const EstadoPolpa e = linhaAtual(estado, lida);

    // The line's slurry rows go, except the tests rows of the tests programme.
    // The line's price follows its priced rows when the save changes one of them.
    PrecosDaGravacao precosDaLinha(db, chave, AcaoPreco::Gravacao, lido, lidaAgora);
    // What the replaced rows held, from the locked read; their DELETE goes with the writes.
    GuardadosDaPlanilha guardados = guardadosDaGravacao(lida.acessorios, chave, kFamilia);
    const Linhas linhas = montaLinhas(db, e);
    // The line's pump code and its motor go with the rows, the line read again after them: one round
    // trip on the server.
    QList<QPair<db::Pedido, QString>> depois;
    depois.append({{QStringLiteral("UPDATE LINHA_PROPOSTA SET ") + colunaDerivada(QStringLiteral("BOMBA_COD_SYMIX")) +
                        QStringLiteral(" WHERE ") + kChaveSql + QStringLiteral(" AND TIPO_DATASHEET = 'L'"),
                    {valorDerivado(e.p1.codSymixBomba), chave.numero, chave.versao, chave.linha}},
                   QStringLiteral("LINHA_PROPOSTA")});
    // The motor chosen is the line's.
    if (const std::optional<db::Pedido> m = motorEscolhido(motor::potenciasDaProposta(db, lida.proposta), chave,
                                                           comMotor(e.p1) ? numeroLido(e.p1.potencia) : std::nullopt))
        depois.append({*m, QStringLiteral("LINHA_PROPOSTA")});
    Trocas trocados = insereLinhas(db, linhas.regs, e.linha.chave, std::move(guardados), depois, true,
                                   {{pedidoApagaLinhas(chave, kFamilia, true), kAcesLinha}});

    // No designer mode on slurry lines.
    Gravacao g = gravacao(static_cast<int>(linhas.regs.size()), linhas.semPreco, false,
                          precosDaLinha.conclui(trocados.semCatalogo, std::move(trocados.linhaDepois)));
    // A motor or coupling left to choose is said, as its pages print it: "a definir".
    g.avisoADefinir = avisoADefinir(linhas.regs);
    return g;
}

TrocasDaLinha exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LidoDaLinha& lido)
{
    return escopo::exclui(db, autor, chave, lido, kFamilia);
}

} // namespace vortiga::escopo::polpa
