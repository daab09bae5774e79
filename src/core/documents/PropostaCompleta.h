#pragma once
// The commercial and the technical part of a complete proposal, laid out as banded reports: what
// each document reads comes in one plain value (the proposal version, the print language, the
// live texts of the editors, the texts folder, today), never from forms or globals.
#include "pricing/PrecoLinha.h"
#include "documents/Contexto.h"
#include "documents/Formato.h"
#include "documents/Relatorio.h"
#include "documents/Rtf.h"
#include "documents/TextosProposta.h"
#include "documents/Valor.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace vortiga::documentos {

enum class PlanoPintura; // CurvaProposta.h

// ------------------------------------------------------------------------------------------------
// What the parts read besides the database.

struct EntradaParte {
    ContextoImpressao ctx;        // key (number and version), item, language, currency, motor apart
    QString pasta;                // the texts folder (the installation's rich-text folder)
    QDate hoje;
    // Live texts of the editors (the chain or a single editor), read when their document prints.
    std::optional<rtf::Documento> escopo;       // the scope editor: saved into its file by printing it
    ArquivoLido escopoLido;                     // the scope's own file as that editor read it (its save compares it)
    QStringList anexosCom;                      // fifteen lines of the commercial annex list
    QStringList anexosTec;                      // fifteen lines of the technical annex list
    QString notas, desvios;                     // the comments editor, plain text
    std::function<QString(const QString&)> traduz; // the print language's translator (dictionary read once)
};

// The fifteen presets of the commercial annex list.
QStringList anexosComerciaisPadrao();

// The lines of the commercial annex list as its editor shows them for a print in language `idioma`
// (what the user edits is what prints): each line that reads one of the presets as it reads in any
// language (`traduz`: a text in a language) reads that preset in the print language, in capitals as it
// prints; any other line, a typed one, stays as it is.
QStringList anexosComerciaisNoIdioma(const QStringList& linhas, quint8 idioma,
                                     const std::function<QString(const QString&, quint8)>& traduz);

// ------------------------------------------------------------------------------------------------
// Shared pieces of both parts.

// The letter cover of either part ("PROPOSTA COMERCIAL" / "PROPOSTA TÉCNICA"): client, references,
// place and date, subject, contact, body, signatures of the division's manager and the
// coordinator, letterhead. Throws db::DbError when a row cannot be read.
struct DadosCarta {
    QString razao, endereco, municipio, cep, estado;   // the client; estado: UF, or PAIS when UF is "EX"
    QString suaRef, numero, versao, assunto, contato;
    QString localData;                                 // installation's MUNICIPIO + ", " + dd/mm/yyyy
    QString nomeGerente, cargoGerente, divisao;         // the coordinator's division of the current year
    QString nomeCoord, cargoCoord;
    QString razaoInstalacao, rodape;                   // the letterhead (RODAPE_CARTA: its lines)
    bool proposta = false;                              // the proposal version was found
};
DadosCarta leDadosCarta(const QSqlDatabase& db, const ChaveProposta& chave, const QDate& hoje,
                        const Tradutor& traduz = {});
QStringList corpoCartaPortugues();   // nine lines stored with the covers
QStringList corpoCartaIngles();      // eleven lines (the English body of the complete-proposal form)
// The body of a cover in a print language: the English body for 2 (alone or in the composite);
// otherwise the Portuguese body, each line in the print language through the dictionary
// (textoFixo).
QStringList corpoCarta(quint8 idioma, const Tradutor& traduz = {});
enum class Parte { Comercial, Tecnica };
// The staff titles and the division print as every stored value does (valorImpresso, `formato` the
// print language's numbers).
relatorio::Relatorio relatorioCarta(Parte parte, const DadosCarta& d, const QStringList& corpo,
                                    const std::function<QString(const QString&)>& traduz,
                                    const Formato& formato = Formato());

// A rich text under a page header (logo, centred title, number/version at the top right), the
// text flowing over as many pages as it needs. `texto` none prints the header over an empty
// section (a text that has no file yet).
struct DesenhoTexto {
    QString nome;                 // report name ("ComplCom")
    QString titulo;               // job name ("Complemento Comercial")
    QString cabecalho;            // title caption ("COMPLEMENTO COMERCIAL")
    relatorio::Fonte fonteCabecalho;
    double alturaCabecalho = 27.2;
    double xNumero = 155.7, yNumero = 17.0;
    double x = 9.4, y = 2.3, largura = 179.2;
    double altura = 244.9;        // the box's least height (the text grows it over further pages)
    relatorio::Fonte fonteBase = relatorio::fonte(11);
    double yTitulo = 6.0;
    // The logo at the top left and the picture at the top right.
    double xLogo = 0.0, yLogo = 0.0, larguraLogo = 30.0, alturaLogo = 13.0;
    double xMarca = 155.6, yMarca = 1.1, larguraMarca = 33.6, alturaMarca = 15.1;
};
relatorio::Relatorio relatorioTexto(const DesenhoTexto& d, std::shared_ptr<const rtf::Documento> texto,
                                    const QString& numeroVersao, int copias = 1);

// The per-proposal text of a version as a printed section reads it: none when there is no file
// for the version, the earlier versions or the number (an empty section). Any other failure (a
// key that is not safe, a path outside the folder, a file that cannot be read) stops the job:
// throws std::runtime_error carrying the failure's message. Throws db::DbError as leTexto.
std::shared_ptr<const rtf::Documento> textoParaImpressao(const QSqlDatabase& db, const QString& pasta,
                                                         TextoProposta t, const ChaveProposta& chave);

// ------------------------------------------------------------------------------------------------
// Commercial part.

enum class DocComercial { Capa, Complemento, Escopo, Precos, Anexos, Garantia, Comentarios };

// The documents of the composite for the ticked parts, in their fixed order.
std::vector<DocComercial> documentosComerciais(const PartesProposta& p);

// The page of the commercial complement (header, title, number/version, the text box), shared by
// the commercial part and the complement printed by itself.
DesenhoTexto desenhoComplemento();

// The price sheet as values: one row per line of the version (spare-parts lines left out), in
// item order, with the motor apart when asked; totals basic, alternatives and overall.
struct LinhaPreco {
    int item = 0;
    QString qtd, modelo, tamanho, tipoItem;        // tipoItem translated ("Linha Básica", "Alternativa do Item3")
    QString unitario, total;                        // MOEDA + " " + amount; empty for a per-pump price of 0 pumps
    // When the unit price as printed (to the cent) times the pumps is not the printed total: the
    // translated "Total arredondado de" and that product, so that the page says the rounding.
    QString arredondamento;
    QString motorQtd, motorDescricao, motorUnitario, motorTotal; // empty without a motor row
    bool basica = true;
    Decimal valor;                                  // what the line adds to the totals (T + M)
};
struct PlanilhaPrecos {
    std::vector<LinhaPreco> linhas;
    Decimal totalBasico, totalAlternativas, totalGeral;
    Formato formato;                                // the print language's numbers, with MOEDA
};
// Rows in, values out (no database): the lines, each with its driver row (none) and the motor its
// price holds (precos::motorDaLinha), and the formatter of the print language with the proposal's
// currency.
struct LinhaPrecoEntrada {
    int item = 0;
    std::optional<double> qtdBombas;               // QTD_BOMBAS (none: null)
    QString modelo, tamanho, obs9, obs10, tipoLinha, linhaRefAltern;
    std::optional<Decimal> valorUnitario;           // VALOR_UNITARIO: the line's total
    std::optional<Decimal> valorUnitLinha;          // VALOR_UNIT_LIN_PROPOSTA: one pump
    struct Acionador {
        std::optional<Decimal> valorUnitario;       // none: no price
        QString quantidadeTexto, descricao, ca6;
        precos::MotorDaLinha motor;                 // what every page prints apart
    };
    std::optional<Acionador> acionador;            // first ACIONADOR/MOTOR row the line's price holds
};
PlanilhaPrecos calculaPlanilha(const std::vector<LinhaPrecoEntrada>& linhas, const Formato& formato, bool motorSeparado,
                               const std::function<QString(const QString&)>& traduz);

// Lays out the chosen commercial documents of the proposal version in one document (a chosen
// document with nothing to print adds nothing). Writes nothing. Throws db::DbError when rows cannot be read.
// After the job that printed the scope is written: the scope editor's live text saved into the
// version's file (kept as the system always did: printing the scope saves it). Nothing to save
// gives Nenhuma. The save is given the file as the editor read it (escopoLido): another save's
// change since refuses it (Alterado, Criado, Excluido), nothing written.
FalhaTexto gravaEscopoImpresso(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocComercial>& docs);

relatorio::Documento parteComercial(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocComercial>& docs,
                                    const relatorio::Medidor* medidor = nullptr);

// ------------------------------------------------------------------------------------------------
// Technical part.

enum class DocTecnico { Capa, Complemento, Sobressalentes, PlanoPinB, PlanoPinHV1, PlanoPinHV2, PlanoPinS, Anexos,
                        Desenhos, Pcq };

// The documents of the composite for the ticked parts, in their fixed order; "Plano Pintura"
// gives the plans of `planos` only (those the version's lines need, planosPintura).
std::vector<DocTecnico> documentosTecnicos(const PartesProposta& p, const std::set<PlanoPintura>& planos);
// The same for a proposal version: the painting plans its lines need. Throws db::DbError.
std::vector<DocTecnico> documentosTecnicosDaVersao(const QSqlDatabase& db, const ChaveProposta& chave,
                                                   const PartesProposta& p);

// The spare-parts list of a "P" line as values (no database).
struct PecaEntrada {
    QString quantidade, descricao, material;
    std::optional<double> valorUnitario;
    double fator = 1, desconto = 0;
};
struct PecaSaida {
    QString quantidade, descricao, material, unitario, total; // amounts "###,##0.00"
    Decimal valor;                                            // the part's total (0 without a price)
};
struct ListaSobressalentes {
    std::vector<PecaSaida> pecas;
    QString total;          // the list's total: the line's value when it has one, else the parts' sum
    double valorTotal = 0;
    Decimal soma;           // the parts' sum: the sum of their printed totals
    // When the line's value differs from the parts' sum as printed (the price build-up truncates
    // it and adds its rounding value): that sum and the difference, printed above the total so
    // that the list adds up to the value the offer's other pages print. Empty otherwise.
    QString somaPecas, arredondamento;
};
// Unit price = VALOR_UNITARIO x FATOR x (1 - PERC_DESCONTO) x (1 + the line's five charges, as
// its price counts them: precos::leEncargosDaLinha), rounded to the cent as it prints; part total =
// quantity x that printed unit price, so that each row's figures multiply as they read. A part
// without a price prints empty amounts, and one without a numeric quantity an empty total; neither
// adds to the list total (the sum of the printed part totals). `valorDaLinha` is the spare-parts line's VALOR_UNIT_LIN_PROPOSTA (none when
// empty): the list's total, reached from the parts' sum by the rounding between them. Amounts are
// written by `formato` (the print language's, without a currency: "1.524,00", "1,524.00").
ListaSobressalentes calculaSobressalentes(const std::vector<PecaEntrada>& pecas, const precos::EncargosLinha& encargos,
                                         const Formato& formato, std::optional<Decimal> valorDaLinha = std::nullopt);

// The inspection column of a test: "C" and "S" print "COM" and "SEM" in Portuguese and the
// translated "COM INSPETOR" and "SEM INSPETOR" in Spanish and English; "D" empty, anything else
// as stored.
QString textoInspecao(const QString& tipo, quint8 idioma, const std::function<QString(const QString&)>& traduz);
// The detail column of a test: each method word of the detail (words joined by the tests
// programme's separator) translated by itself, joined again.
QString textoDetalheTeste(const QString& detalhe, const std::function<QString(const QString&)>& traduz);

// Lays out the chosen technical documents; a document with nothing to print adds no page (a
// complement or painting plan without text, an annex list without a typed line). With
// `ctx.linha` 0 the drawings list and the test plan print for each line of the version that has
// rows, the spare-parts list for each "P" line; with an item, for that line only (its drawings
// list prints even without drawings). Drawings beyond twenty and tests beyond twenty-two continue on further pages. A version that does not
// exist prints nothing. Throws db::DbError when rows cannot be read, std::runtime_error (with the
// message) when a text file cannot be read.
relatorio::Documento parteTecnica(const QSqlDatabase& db, const EntradaParte& e, const std::vector<DocTecnico>& docs,
                                  const relatorio::Medidor* medidor = nullptr);
// The reports parteTecnica lays out, in print order (a document with nothing to print has none;
// the cover, the complement and each painting plan one each).
std::vector<relatorio::Relatorio> relatoriosTecnicos(const QSqlDatabase& db, const EntradaParte& e,
                                                    const std::vector<DocTecnico>& docs);

} // namespace vortiga::documentos
