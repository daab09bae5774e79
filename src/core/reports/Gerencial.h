#pragma once
// What the ten management reports share: the proposal vocabulary (outcomes, classes), the number
// prefixes they select by, the year list, the number formats, the rating against an objective,
// the month captions, the page footer, the installation's default currency and the input lists.
// Everything here is GUI-free; the reports themselves live beside this file, one per member.
#include "documents/Relatorio.h"
#include "pricing/Decimal.h"
#include "proposals/Alteracao.h"
#include "text/Mensagem.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vortiga::gerencial {

// The class chosen on a report ("Tipo de Relatório"): one class or every class.
enum class Classe { Compra, Projeto, Estatistica, Concorrencia, Geral };
// "C", "P", "E", "R"; "" for Geral.
QString letraClasse(Classe c);

// Outcome buckets of a status: won "GT"/"GP", open "RE"/"EM", lost "PE", cancelled "CA",
// declined "DE"; anything else Outro.
enum class Desfecho { Ganho, Aberto, Perdido, Cancelado, Declinado, Outro };
Desfecho desfecho(const QString& status);

// Number prefixes: the year digit and the two-digit month that begin every proposal number.
// A prefix is valid when it is three digits and its month is 01 to 12.
bool prefixoValido(const QString& prefixo);
// The months from the first prefix up to and including the last, at most twelve; a last prefix
// never met (earlier, more than eleven months later, or of another form) gives twelve months from
// the first. The year digit after 9 is 0. Nothing when the first prefix is not valid.
std::optional<QStringList> listaPrefixos(const QString& inicial, const QString& final);
// The prefix of the month n months before the month of `prefixo` (n from 0 up; 0 gives the prefix
// itself); the year digit before 0 is 9. Nothing when the prefix is not valid.
std::optional<QString> prefixoAnterior(const QString& prefixo, int n);

// A date range of a report, from `inicio` to `fim` (both included; one day is a range): the message
// that it runs backwards, naming both dates, or nothing when it is in order. Checked before anything
// is read or asked: such a range selects no proposal.
std::optional<Mensagem> motivoPeriodoInvertido(const QDate& inicio, const QDate& fim);

// The year a year digit stands for: the most recent year not after `hoje` ending in it; nothing
// for a character that is not a digit.
std::optional<int> anoDoDigito(QChar digito, const QDate& hoje);
// The year list of the reports chosen by year: the years of the proposal numbers (their first
// character through anoDoDigito), each once, most recent first; numbers that do not begin with a
// digit ("PROJETISTA") are left out. Throws db::DbError.
QStringList listaAnos(const QSqlDatabase& db, const QDate& hoje);

// Number formats of the printouts, in the report's print language `idioma` (0 Portuguese,
// 1 Spanish, 2 English): the decimal comma and the thousands point in Portuguese and Spanish, the
// decimal point and the thousands comma in English; never exponent form.
// Money: thousands separators and two decimals ("1.234.567,89", "0,00", "-5,00"; English
// "1,234,567.89").
QString formataValor(const Decimal& v, quint8 idioma);
// A whole number with thousands separators ("1.235"; English "1,235"); rounded half away from zero.
QString formataInteiro(double v, quint8 idioma);
// A quantity as a whole number without separators (a mask "0").
QString inteiroSemSeparador(double v);
// A percentage in general format with three significant digits ("21,4", "64,3", "100", "0";
// English "21.4").
QString formataPercentual(double v, quint8 idioma);
// a / b × 100; 0 when b is 0.
double percentual(double a, double b);
double percentual(const Decimal& a, const Decimal& b);
// Rounded to a whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double arredondaPar(double v);

// The rating of an annual objective against the monthly average achieved:
// d = average / (objective / 12) × 100; d below 70 "Insatisfatório", from 70 "Regular", from 90
// "Bom", from 100 "Ótimo" (Spanish "Não Bom", "Regular", "Bom", "Mui Bom"; English "Not Good",
// "Regular", "Good", "Very Good"). Without an objective (none stored, or not above 0) there is
// nothing to rate against: "Sem objetivo" ("Sin objetivo", "No objective"). A language other than
// 0, 1 or 2 gives "".
QString avaliacao(double objetivoAnual, double mediaMensal, quint8 idioma);
// The value d above (0 when the objective is not above 0).
double indiceAvaliacao(double objetivoAnual, double mediaMensal);

// The caption of a month group: "Mês => Janeiro" ... (Portuguese and Spanish), "Month => January"
// ... (English); "Mês => Inválido" / "Month => Invalid" outside 1 to 12.
QString legendaMes(int mes, quint8 idioma);

// The page footer "Página  1  de  3." / "Pagina  1  de  3." / "Page  1  of  3.".
QString textoPagina(int pagina, int total, quint8 idioma);

// The default currency of the running installation: MOEDA_PADRAO of the INSTALACAO row named
// `nomeInstalacao`, else of the maker's row "WQB"; "" when neither exists. Throws db::DbError.
QString moedaPadrao(const QSqlDatabase& db, const QString& nomeInstalacao);
// The currency box: the default currency, "US$", "FPK" (each once, the default first).
QStringList moedasOferecidas(const QString& padrao);

// Input lists. Divisions: code and name, by code (each code once, the name of its latest year).
// Segments: the distinct market segments of the clients, sorted. Coordinators of a division:
// code and "name surname" of the staff marked "C", by code. Throw db::DbError.
std::vector<std::pair<QString, QString>> listaDivisoes(const QSqlDatabase& db);
QStringList listaSegmentos(const QSqlDatabase& db);
std::vector<std::pair<QString, QString>> listaCoordenadores(const QSqlDatabase& db, const QString& divisao);
// "name surname" of a coordinator ("" when there is none). Throws db::DbError.
QString nomeCoordenador(const QSqlDatabase& db, const QString& codigo);

// A proposal row as the reports read it (money as Decimal; an empty money column counts as 0).
struct PropostaLida {
    QString numero, versao, status, classe, moeda;
    QString coordenador, orcamentista, cliente, segmento;
    QString dataConsulta, dataEmissao; // DATA_CONSULTA, DATA_PROPOSTA: ISO "yyyy-MM-dd" ("" when none)
    Decimal valorTotal, valorGanho, valorPerdido, valorCancelado, valorAberto;
    double qtdBombas = 0, qtdGanho = 0, qtdPerdido = 0, qtdCancelado = 0, qtdAberto = 0;
};

// The select list of PropostaLida: PROPOSTA as P, its client's segment from CLIENTES as C (a LEFT
// JOIN on NOME_FANTASIA). A report writes "SELECT " + colunasPropostaLida() + " FROM PROPOSTA P
// LEFT JOIN CLIENTES C ON C.NOME_FANTASIA = P.NOME_FANTASIA WHERE ..." and reads with lePropostas.
QString colunasPropostaLida();
QString fromPropostaLida(); // "PROPOSTA P LEFT JOIN CLIENTES C ON C.NOME_FANTASIA = P.NOME_FANTASIA"
// A stored money column read as stored (to the millionth): zero for NULL or an empty text; a value
// that is no finite number, or too large for the fixed-point type, throws db::DataError naming
// `linha`. It is rounded to cents only once converted into the report currency (Fatores::converte).
Decimal valorGuardado(const QVariant& v, const QString& tabela, const QString& coluna, const QString& linha);

// The currencies of the rows, in row order (for the factor questions).
QStringList moedasDe(const std::vector<PropostaLida>& linhas);

// The current row's first columns, those of colunasPropostaLida(). A damaged number names its
// proposal (db::DataError).
PropostaLida propostaLida(const QSqlQuery& q);
// Runs the statement (bound values) and reads every row. A damaged number names its proposal
// (db::DataError). Throws db::DbError.
std::vector<PropostaLida> lePropostas(const QSqlDatabase& db, const QString& sql, const QVariantList& valores);
// Appends the role rule of `autor` on P's coordinator and estimator codes (" AND (...)").
void acrescentaAcesso(QString& sql, QVariantList& valores, const propostas::Autor& autor);

// The proposals a report selects by its own conditions (period or number prefixes, statuses,
// classes, segment, coordinator, the versions it reads), before the role rule: the FROM clause and
// its WHERE conditions as the report's statement has them (PROPOSTA as P), their bound values, and
// the columns that name one proposal version in it. Every report builds its statement from its
// selection (`sqlDaSelecao`), so that what it counts is what it reads.
struct SelecaoRelatorio {
    QString de;           // "PROPOSTA P LEFT JOIN CLIENTES C ON ... WHERE ..."; empty: none given
    QVariantList valores;
    QString proposta = QStringLiteral("P.NUM_PROPOSTA, P.VERSAO_PROPOSTA");
};
// "SELECT " + `colunas` + " FROM " + the selection + the role rule of `autor` + " ORDER BY " +
// `ordem` (none when empty); `valores` receives the bound values.
QString sqlDaSelecao(const SelecaoRelatorio& s, const QString& colunas, const propostas::Autor& autor,
                     QVariantList& valores, const QString& ordem = {});

// What a report was asked for: the proposals of a division (letters 4 and 5 of the number) and of a
// coordinator (COD_COORDENADOR), an empty member asking for any, which name the report's reach in
// its messages; and the report's own selection within them (period, statuses, versions …), whose
// proposals the role line counts. Without a selection, every proposal of the division and
// coordinator is the selection (the designer's scratch proposal never counted).
struct EscopoRelatorio {
    QString divisao;
    QString coordenador;
    SelecaoRelatorio selecao{};
};

// Whether the role rule of `autor` reaches the proposals a report is asked for: Fora when the
// division and coordinator asked for have proposals and it reaches none of them (a report of that
// scope finds nothing because of the role, whatever its own conditions); ForaDaSelecao when it
// reaches some of those but none of the report's selection, which holds some; Alcanca when it
// reaches some of the selection, or when there is none to reach (the report's own conditions say
// why). Throws db::DbError.
enum class AlcanceEscopo { Alcanca, Fora, ForaDaSelecao };
AlcanceEscopo alcanceEscopo(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo);

// The proposal versions of the report's selection and how many of them the role rule of `autor`
// reaches. Throws db::DbError.
struct ContagemAlcance {
    qint64 total = 0;
    qint64 alcancadas = 0;
    // Some of them, not all (none reached is said before the report: mensagemForaDoAlcance).
    bool parcial() const { return alcancadas > 0 && alcancadas < total; }
};
ContagemAlcance contagemAlcance(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo);

// The heading line of a report whose proposals the role rule narrows, in the print language
// `idioma`: how many of the proposals the report selects the role of `autor` reaches, and that the
// report holds only those; empty when the role reaches every one of them. Throws db::DbError.
QString textoAlcanceParcial(const QSqlDatabase& db, const propostas::Autor& autor, const EscopoRelatorio& escopo,
                            quint8 idioma);

// The heading line (textoAlcanceParcial) printed under a report's title, centred in its width,
// set smaller when long; nothing when it is empty.
void notaAlcance(relatorio::Banda& b, double x, double y, double largura, const QString& texto);

// What a report says for AlcanceEscopo::Fora: the coordinator ("code - name" when `nomeCoordenador`
// is given) and the division asked for, or, asked for neither, that no proposal is within reach;
// for ForaDaSelecao, that the role reaches none of the proposals the report selects.
Mensagem mensagemForaDoAlcance(const EscopoRelatorio& escopo, const QString& nomeCoordenador = {},
                               AlcanceEscopo alcance = AlcanceEscopo::Fora);

} // namespace vortiga::gerencial
