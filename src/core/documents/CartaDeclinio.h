#pragma once
// The decline letter ("Carta de Declínio"): one A4 page telling the client that no proposal will
// follow an enquiry, and why (the reason code of the declined proposal), signed by the proposal's
// coordinator and the manager of his sales division, under the installation's footer.
//
// Reading (`leDadosCartaDeclinio`) and laying out (`relatorioCartaDeclinio`) are separate: the layout is a
// pure function of the values read.
#include "documents/Relatorio.h"
#include "proposals/Lista.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vortiga::documentos {

// The letter's values.
struct DadosCartaDeclinio {
    bool encontrada = false;      // the proposal version was found (otherwise its values are blank)
    QString local;                // the installation's MUNICIPIO, ", " and the date "dd/mm/yyyy"
    QString cliente;              // CLIENTES.RAZAO_SOCIAL of the proposal's client
    QString fax;                  // FAX of the proposal's contact (client, contact, department)
    QString solicitacao;          // NUM_SOLICITACAO_CLIENTE
    QString proposta;             // NUM_PROPOSTA
    QString contato;              // CONTATO
    QStringList texto;            // the body, by the reason
    QString nomeGerente, cargoGerente, divGerente;             // DIV_VENDAS of the coordinator's division this year
    QString nomeCoordenador, cargoCoordenador, divCoordenador; // the coordinator; blank when he is the manager
    QString rodape1;              // INSTALACAO.RAZAO_SOCIAL
    QString rodape2;              // INSTALACAO.RODAPE_CARTA (several lines)
};

// The body of the letter for a reason code: seven lines for "00" (nothing made that meets the
// conditions) and "01" (no time to prepare the proposal); none for any other code.
QStringList textoCartaDeclinio(const QString& motivo);

// Reads the letter of a proposal version: the installation row `nomeInstalacao` (the maker's row
// "WQB" when there is none), the proposal, its client and contact, its coordinator and the row of
// his division in the year of `hoje`. Missing rows leave their values blank. Throws db::DbError.
DadosCartaDeclinio leDadosCartaDeclinio(const QSqlDatabase& db, const propostas::Chave& chave, const QString& nomeInstalacao,
                        const QDate& hoje);

// The letter as a report of one A4 page (margins 10 mm, one detail band); nothing on it is
// translated.
relatorio::Relatorio relatorioCartaDeclinio(const DadosCartaDeclinio& dados);

// Reads and lays out the letter. Throws db::DbError.
relatorio::Documento cartaDeclinio(const QSqlDatabase& db, const propostas::Chave& chave, const QString& nomeInstalacao,
                                   const QDate& hoje, const relatorio::Medidor* medidor = nullptr);

} // namespace vortiga::documentos
