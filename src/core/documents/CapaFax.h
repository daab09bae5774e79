#pragma once
// The fax cover letter of a proposal ("Capa_Fax"): one US Letter page with the recipient (the
// client's contact), the sender (the proposal's estimator and the installation's letterhead), the
// references, the letter and the signatures of the coordinator and of the division's manager.
#include "documents/Contexto.h"
#include "documents/Relatorio.h"
#include "documents/TextosProposta.h"
#include "documents/Valor.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

namespace vortiga::documentos {

// The values of the cover, read from the proposal, client, contact, coordinator, estimator, the
// division of the current year and the installation row (the maker's row "WQB" when the
// estimator's division has none).
struct DadosCapa {
    QString razaoPara, nomePara, faxPara, deptoPara, telPara, dataHoje;
    QString razaoDe, enderecoDe, home, email, nomeDe, cargoDe, emailDe, faxDe, deptoDe, telDe;
    QString suaRef, numProp, verProp;
    QString nomeGerente, cargoGerente, deptoGerente, emailGerente;
    QString nomeCoord, cargoCoord, deptoCoord, emailCoord;
    QStringList corpo;            // the letter, in the print language
    QString obs;                  // the manual cover's contact line for technical questions
    bool proposta = false;        // the proposal version was found (otherwise the values are blank)
};

// The letter body as stored with the cover: ten Portuguese lines.
QStringList corpoCapaPortugues();
// The English body: the eight lines of the English letter padded with empty lines to eleven.
QStringList corpoCapaIngles();
// The body for a print language: the English body for 2; for any other the Portuguese body, each
// line in the print language through the dictionary (textoFixo).
QStringList corpoCapa(quint8 idioma, const Tradutor& traduz = {});

// Reads the cover of a proposal version in the print language `idioma` (the letter body as
// corpoCapa gives it; "COMERCIAL" before the estimator's division translated). Throws db::DbError when a row cannot be read.
DadosCapa leDadosCapa(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje);
// The same with the translator of the print job (the dictionary already read).
DadosCapa leDadosCapa(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje,
                      const std::function<QString(const QString&)>& traduz);

// The cover as a report of one page (Letter, margins 10 mm, one detail band of 259 mm); fixed
// captions are translated when it is laid out, the values print as read.
relatorio::Relatorio relatorioCapaFax(const DadosCapa& dados);

// Reads and lays out the cover (dictionary read once). Throws db::DbError when a row cannot be read.
relatorio::Documento capaFax(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje,
                             const relatorio::Medidor* medidor = nullptr);

// The fax cover of a manual proposal, untranslated: the coordinator on the sender side
// ("COMERCIAL - " + his division), the letterhead of the coordinator's division (the maker's row
// "WQB" when it has none), the Portuguese body and the estimator named in the observation line.
// Throws db::DbError when a row cannot be read.
DadosCapa leDadosCapaManual(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje);

// The manual cover as a report of one page (Letter, margins 10 mm, one detail band of 259 mm);
// nothing on it is translated.
relatorio::Relatorio relatorioCapaFaxManual(const DadosCapa& dados);

// Reads and lays out the manual cover. Throws db::DbError when a row cannot be read.
relatorio::Documento capaFaxManual(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje,
                                   const relatorio::Medidor* medidor = nullptr);

// The commercial complement of a proposal version by itself ("ComplCom", A4): the version's text
// file under a page header (logo, "COMPLEMENTO COMERCIAL", number/version), printed once. The
// header is translated into `idioma`; the text prints as stored. A text that cannot be read
// gives an empty document and its reason in `falha`. Throws db::DbError.
relatorio::Documento complementoComercial(const QSqlDatabase& db, const QString& pasta, const ChaveProposta& chave,
                                          quint8 idioma, const relatorio::Medidor* medidor = nullptr,
                                          FalhaTexto* falha = nullptr);

} // namespace vortiga::documentos
