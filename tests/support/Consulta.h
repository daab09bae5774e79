#pragma once
// An enquiry as the registration form is filled, for the tests that register one.
#include "proposals/Registro.h"

#include <QSqlDatabase>
#include <QString>

#include <utility>

namespace vortiga::teste {

// A complete enquiry of a new client under coordinator "101" (division "SE") and estimator "1011".
inline propostas::Consulta consultaNova(const QString& cliente = QStringLiteral("CLIENTE NOVO"))
{
    propostas::Consulta c;
    c.nomeFantasia = cliente;
    c.razaoSocial = QStringLiteral("Cliente Novo Ltda.");
    c.endereco1 = QStringLiteral("Rua A, 10");
    c.endereco2 = QStringLiteral("Sala 2");
    c.municipio = QStringLiteral("Campinas");
    c.cep = QStringLiteral("13000-000");
    c.uf = QStringLiteral("SP");
    c.pais = QStringLiteral("BRASIL");
    c.fone = QStringLiteral("+55 19 3000-0000");
    c.contato = QStringLiteral("ANA SOUZA");
    c.depto = QStringLiteral("COMPRAS");
    c.cargo = QStringLiteral("Compradora");
    c.foneContato = QStringLiteral("+55 19 3000-0001");
    c.faxContato = QStringLiteral("+55 19 3000-0002");
    c.email = QStringLiteral("ana@novo.example");
    c.nomeProjeto = QStringLiteral("Adutora Sul");
    c.cidadeProjeto = QStringLiteral("Sumaré");
    c.ufProjeto = QStringLiteral("SP");
    c.moeda = QStringLiteral("R$");
    c.padraoUnitario = QStringLiteral("SI");
    c.referenciaCliente = QStringLiteral("RFQ-9");
    c.dataVencimento = QStringLiteral("31/12/30");
    c.quantidadeItens = QStringLiteral("3");
    c.quantidadeSobressalentes = QStringLiteral("2");
    c.classe = QStringLiteral("R");
    c.codCoordenador = QStringLiteral("101");
    c.codOrcamentista = QStringLiteral("1011");
    return c;
}

// The demo client "AGUAS DO VALE" whose contact "Paulo Rezende", loaded under "ENGENHARIA", is
// registered under "PROJETOS" (a contact row to be written with the loaded row's other data), under
// coordinator "102".
inline propostas::Consulta consultaOutroDepartamento()
{
    propostas::Consulta c = consultaNova(QStringLiteral("AGUAS DO VALE"));
    c.fone = QStringLiteral("0000");
    c.contato = QStringLiteral("Paulo Rezende");
    c.deptoCarregado = QStringLiteral("ENGENHARIA");
    c.depto = QStringLiteral("PROJETOS");
    c.codCoordenador = QStringLiteral("102");
    return c;
}

// The enquiry with the readings the form's look-up of its client takes now (Consulta::clienteLido,
// contatosLidos), the values typed kept.
inline propostas::Consulta lidaDoCadastro(const QSqlDatabase& d, propostas::Consulta c)
{
    propostas::CadastroDaConsulta k = propostas::leCadastroDaConsulta(d, c.nomeFantasia);
    c.clienteLido = std::move(k.clienteLido);
    c.contatosLidos = std::move(k.contatosLidos);
    return c;
}

} // namespace vortiga::teste
