/*
 * Prepares and draws the curve pages of a proposal line and picks the painting plans of a version.
 * For the characteristic curve, lePaginaCurva() returns either a reason in falha or the formatted
 * header with the chart's diameters, and desenhaPaginaCurva() then draws both; it does not look at
 * falha, so the caller must. The chart still reads the database while it is drawn. The
 * system-curve page makes the same two refusals and then leaves loading and preparation to the
 * curvas functions. Painting stands apart: linhasPintura() reads the rows, and planosPintura()
 * decides from them without a database.
 */
#include "documents/CurvaProposta.h"

#include "curves/FolhaCaracteristica.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "documents/ValoresLinha.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace vortiga::documentos {

namespace {

// The whole row is read because helpers such as imprimeFatoresDaLinha() take the record and pick
// their own columns.
const QString kSqlLinha =
    QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

std::optional<QSqlRecord> leLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    return db::first(db, kSqlLinha, {chave.numero, chave.versao, linha});
}

// The table name is put into the text with arg() because a placeholder can stand for a value but
// not for a table. It must therefore be a fixed name, such as tabelaDaFamilia() gives, and not
// typed text.
std::optional<QSqlRecord> linhaFamilia(const QSqlDatabase& db, const QString& tabela, const ChaveProposta& chave,
                                       int linha)
{
    return db::first(db,
                     QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                    "LINHA_PROPOSTA = ?")
                         .arg(tabela),
                     {chave.numero, chave.versao, linha});
}

// True when the model is marked with curves in the catalogue.
bool modeloComCurva(const QSqlDatabase& db, const QString& modelo)
{
    // The comparison is exact, so a lower-case "s" means no curves.
    return db::text(db::first(db, QStringLiteral("SELECT COM_CURVA FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo}),
                    QStringLiteral("COM_CURVA")) == QLatin1String("S");
}

// A stored number read as a whole number (0 when it is none).
int inteiro(const std::optional<QSqlRecord>& r, const char* coluna)
{
    if (!r)
        return 0;
    const auto v = Formato::numero(r->value(QString::fromLatin1(coluna)));
    // lround() takes halves away from zero: 249.5 becomes 250, where a plain cast would cut it to
    // 249.
    return v ? int(std::lround(*v)) : 0;
}

// A column the record lacks gives an invalid QVariant and raises no error, so a misspelt name is
// not noticed here.
QVariant valor(const QSqlRecord& r, const char* coluna) { return r.value(QString::fromLatin1(coluna)); }

} // namespace

QString diametroDoCabecalho(const QString& modelo, const QString& tabela, const std::optional<QSqlRecord>& familia,
                            const Formato& f)
{
    // ehTorvegolt() counts for the HORIZONTAL table alone, while the two named sets are left out
    // whatever table their row is in.
    const bool conjunto = (tabela == QLatin1String("HORIZONTAL") && ehTorvegolt(modelo)) ||
                          modelo == QLatin1String("TORVEGOLT FENDRIX") || modelo == QLatin1String("TORVEGOLT SUBMERSA");
    return conjunto ? QString() : diametrosProjeto(tabela, familia, f);
}

// --- painting plans -----------------------------------------------------------------------------

std::set<PlanoPintura> planosPintura(const std::vector<LinhaPintura>& linhas)
{
    // A set merges repeats and keeps the order of the enum: horizontal lines at 120, 60 and 80 °C
    // give HV1 and HV2, once each.
    std::set<PlanoPintura> planos;
    for (const LinhaPintura& l : linhas) {
        if (l.familia == QLatin1String("H") || l.familia == QLatin1String("V")) {
            const double t = Formato::numero(l.temperatura).value_or(0.0);
            // Exactly 90 stays in the first plan and 90.5 takes the second. An unreadable
            // temperature has become 0 by now and so asks for the first plan.
            planos.insert(t <= 90.0 ? PlanoPintura::HV1 : PlanoPintura::HV2);
        } else if (l.familia == QLatin1String("S")) {
            planos.insert(PlanoPintura::S);
        } else if (l.familia == QLatin1String("B")) {
            planos.insert(PlanoPintura::B);
        }
    }
    return planos;
}

// There is no filter on TIPO_SELECAO, so manual and follow-up lines also ask for their plans. The
// temperature is passed on as stored and is read as a number in planosPintura().
std::vector<LinhaPintura> linhasPintura(const QSqlDatabase& db, const ChaveProposta& chave)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPO_DATASHEET, TEMPERATURA_OPERACAO FROM LINHA_PROPOSTA WHERE "
                                          "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    std::vector<LinhaPintura> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1)});
    return linhas;
}

// --- characteristic-curve page ------------------------------------------------------------------

Mensagem mensagemFalhaCurva(FalhaCurva f, const ChaveProposta& chave, int linha, const QString& modelo)
{
    // The texts use what is known at the time of the failure: a missing line has no model to name,
    // so modelo matters for SemCurva alone. Nenhuma gives an empty message.
    switch (f) {
    case FalhaCurva::SemLinha:
        return Mensagem("O item %1 da proposta %2 revisão %3 não foi encontrado.")
            .arg(linha)
            .arg(chave.numero)
            .arg(chave.versao);
    case FalhaCurva::SemCurva:
        return Mensagem("O modelo %1 não tem curvas características: o item %2 não tem página de curva.")
            .arg(modelo)
            .arg(linha);
    case FalhaCurva::Nenhuma:
        break;
    }
    return {};
}

PaginaCurva lePaginaCurva(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma)
{
    PaginaCurva p;
    const auto l = leLinha(db, chave, linha);
    if (!l) {
        p.falha = FalhaCurva::SemLinha;
        return p;
    }
    // Stored before the curve check, so that the page of a refused line still carries the model
    // its message names.
    p.modelo = campo(*l, QStringLiteral("MODELO"));
    if (!modeloComCurva(db, p.modelo)) {
        p.falha = FalhaCurva::SemCurva;
        return p;
    }
    p.frequencia = campo(*l, QStringLiteral("FREQUENCIA"));

    const auto prop = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                {chave.numero, chave.versao});
    const PadraoUnidades u = lePadraoUnidades(db, campo(prop, QStringLiteral("NOME_PADRAO_UNITARIO")));
    const Formato f = Formato::doIdioma(idioma);
    // A reference into p: what is written to c leaves with p.
    CabecalhoCurva& c = p.cabecalho;
    c.decimal = f.decimal();
    c.numero = campo(prop, QStringLiteral("NUM_PROPOSTA"));
    c.projeto = campo(prop, QStringLiteral("NOME_PROJETO"));
    c.sRef = campo(prop, QStringLiteral("NUM_SOLICITACAO_CLIENTE"));
    c.item = f.printf(valor(*l, "LINHA_PROPOSTA"), QStringLiteral("%d"));
    c.tag = campo(*l, QStringLiteral("TAG"));
    c.bomba = p.modelo + QLatin1Char(' ') + campo(*l, QStringLiteral("TAMANHO"));
    c.vazao = f.printf(valor(*l, "VAZAO_NOMINAL"), QStringLiteral("%7.2f"));
    c.unidadeVazao = u.q;
    c.altura = f.printf(valor(*l, "ALTURA_MANOMETRICA_TOTAL"), QStringLiteral("%7.2f"));
    c.unidadeAltura = u.h;
    // This flag also steers the drawing: without NPSH the header drops the caption and unit of the
    // rotor diameter as well.
    c.mostraNpsh = !ehTorvegolt(p.modelo);
    if (c.mostraNpsh)
        c.npsh = f.printf(valor(*l, "NPSH_REQUERIDO"), QStringLiteral("%4.2f"));
    c.rotacao = f.printf(valor(*l, "ROTACAO_NOMINAL"), QStringLiteral("%d"));
    c.viscosidade = valorViscosidade(valor(*l, "VISCOSIDADE"), f);
    c.unidadeViscosidade = unidadeViscosidade(campo(*l, QStringLiteral("VISCOSIDADE_UNIDADE")));
    c.fatores = imprimeFatoresDaLinha(*l);
    if (c.fatores) {
        // Each head factor is the one of its caption's flow (0,6 … 1,2 times the best-efficiency flow).
        const QString f3 = QStringLiteral("%4.3f");
        // The six values are taken by position: fq, fr, then fh1 to fh4. The header drawing hands
        // them on in the same order, so a change on one side alone would put a factor under the
        // wrong caption.
        const std::array<double, 6> v = fatoresImpressosDaLinha(*l);
        c.fq = f.printf(QVariant(v[0]), f3);
        c.fr = f.printf(QVariant(v[1]), f3);
        c.fh1 = f.printf(QVariant(v[2]), f3);
        c.fh2 = f.printf(QVariant(v[3]), f3);
        c.fh3 = f.printf(QVariant(v[4]), f3);
        c.fh4 = f.printf(QVariant(v[5]), f3);
    }

    // The rated impeller diameters the curves are drawn for, of the family row.
    const QString familia = campo(*l, QStringLiteral("TIPO_DATASHEET"));
    // The size test protects at(0), which must not be called on an empty text. A longer code is no
    // family letter either, and both leave the table name empty.
    const QString tabela = familia.size() == 1 ? tabelaDaFamilia(familia.at(0)) : QString();
    // Without a table name the statement would not be valid SQL, so the query is skipped and the
    // family row counts as missing.
    const auto linhaDaFamilia = tabela.isEmpty() ? std::nullopt : linhaFamilia(db, tabela, chave, linha);
    // Horizontal and vertical rows keep two diameters, while "B" and "S" rows keep one that serves
    // as both. A missing row gives 0 for both. A family outside these four keeps the defaults of
    // PaginaCurva, 1 and 0.
    if (familia == QLatin1String("H")) {
        p.diamInterno = inteiro(linhaDaFamilia, "ROTOR_DIA_PROJ_INT_HOR");
        p.diamExterno = inteiro(linhaDaFamilia, "ROTOR_DIA_PROJ_EXT_HOR");
    } else if (familia == QLatin1String("V")) {
        p.diamInterno = inteiro(linhaDaFamilia, "DIA_ROTOR_PROJ_VER");
        p.diamExterno = inteiro(linhaDaFamilia, "DIA_ROTOR_PROJ_EXT_VER");
    } else if (familia == QLatin1String("B")) {
        p.diamInterno = p.diamExterno = inteiro(linhaDaFamilia, "ROTOR_PROJETO_SUBVEL");
    } else if (familia == QLatin1String("S")) {
        p.diamInterno = p.diamExterno = inteiro(linhaDaFamilia, "DIAM_ROTOR_PROJETO");
    }
    // The header prints them as every page of the offer does (diametrosProjeto), for every family
    // (a slurry line's too); a package set, whose page shows no rated impeller, prints none.
    c.diametro = diametroDoCabecalho(p.modelo, tabela, linhaDaFamilia, f);
    return p;
}

void desenhaCabecalhoCurva(curvas::Canvas& tela, const CabecalhoCurva& c,
                           const std::function<QString(const QString&)>& traduz)
{
    // An empty traduz leaves the captions in Portuguese; calling an empty std::function would
    // throw. The literals are UTF-8, hence fromUtf8() for the accents.
    const auto tr = [&](const char* t) {
        const QString s = QString::fromUtf8(t);
        return traduz ? traduz(s) : s;
    };
    tela.defineEstiloPincel(curvas::EstiloPincel::Solido);
    tela.defineEstiloCaneta(curvas::EstiloCaneta::Solido);
    tela.defineLarguraCaneta(5);
    tela.defineCorCaneta(curvas::cores::Preto);
    // Style and size must be set before the rows are written, since the fields are measured with
    // the font the canvas holds.
    tela.defineEstiloFonte(curvas::Normal);
    tela.defineTamanhoFonte(10);
    tela.retangulo(200, 400, 4650, 1300);

    // Captions, values in bold and units, line by line; a caption longer in the print language
    // ends before its value, and texts end the space before the frame's right side.
    using curvas::CampoLinha;
    // The right edge of the frame less the text gap; the rows that end in a unit are given it as
    // their limit.
    constexpr int kLimite = 4650 - curvas::kFolgaTexto;
    // The first number is the height of the row. Within a field the numbers are horizontal
    // positions: caption at 380, value at 900 and, where there is one, unit at 1300.
    curvas::escreveLinhaCampos(tela, 420, {{380, tr("N/Ref.:"), 900, c.numero}, {2100, tr("S/Ref.:"), 2600, c.sRef}});
    curvas::escreveLinhaCampos(tela, 560, {{380, tr("Item num.:"), 900, c.item}, {2100, tr("Tag num. :"), 2600, c.tag}});
    curvas::escreveLinhaCampos(tela, 710, {{380, tr("Bomba:"), 900, c.bomba}, {2100, tr("Projeto:"), 2600, c.projeto}});
    std::vector<CampoLinha> vazao{{380, tr("Vazão:"), 900, c.vazao, 1300, c.unidadeVazao}};
    if (c.mostraNpsh) {
        // NPSH is printed with the unit of the head, because the line stores both in the same
        // quantity.
        vazao.push_back({2100, tr("NPSHR:"), 2600, c.npsh, 2900, c.unidadeAltura});
        vazao.push_back({3300, tr("Diâm. Rotor Projeto:"), 4100, c.diametro, 4400, QStringLiteral("mm")});
    } else {
        // Keeps the diameter's place without caption or "mm". For a horizontal TORVEGOLT model
        // diametroDoCabecalho() gives an empty text, so nothing is printed here.
        vazao.push_back({3300, {}, 4100, c.diametro});
    }
    curvas::escreveLinhaCampos(tela, 850, vazao, kLimite);
    curvas::escreveLinhaCampos(tela, 1000,
                               {{380, tr("Altura:"), 890, c.altura, 1300, c.unidadeAltura},
                                {2100, tr("Rotação:"), 2600, c.rotacao, 2900, tr("rpm")},
                                {3300, tr("Visc.:") + QLatin1Char(' '), 4100, c.viscosidade, 4400, c.unidadeViscosidade, true}},
                               kLimite);

    if (c.fatores)
        curvas::escreveFatoresCabecalho(tela, 1150, {c.fq, c.fr, c.fh1, c.fh2, c.fh3, c.fh4}, c.decimal);
}

void desenhaPaginaCurva(curvas::Canvas& tela, const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                        const PaginaCurva& p, quint8 idioma, int divisor,
                        const std::function<QString(const QString&)>& traduz)
{
    // Set before the header is drawn; the chart is handed the same divisor, so both parts of the
    // page agree.
    tela.defineDivisor(divisor);
    // The header frame ends at 1300 and the chart area begins at 1400: a taller header would run
    // into the chart.
    desenhaCabecalhoCurva(tela, p.cabecalho, traduz);
    // The header prints the viscosity factors; the chart does not again.
    curvas::Imprime_Curva_Linha(tela, db, chave.numero, chave.versao, linha, curvas::Retangulo{200, 1400, 4650, 6150},
                                p.diamInterno, p.diamExterno, idioma, divisor, p.frequencia, false);
}

// --- system-curve page --------------------------------------------------------------------------

FolhaSistemaLinha preparaSistemaLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                      int divisor)
{
    // Three outcomes are possible: falha is set when the line or its curves are missing,
    // falhaFolha when the sheet could not be prepared, and otherwise folha holds the sheet. A
    // caller looks at falha first, because falhaFolha stays empty in that case.
    FolhaSistemaLinha r;
    const auto l = leLinha(db, chave, linha);
    if (!l) {
        r.falha = FalhaCurva::SemLinha;
        return r;
    }
    r.modelo = campo(*l, QStringLiteral("MODELO"));
    if (!modeloComCurva(db, r.modelo)) {
        r.falha = FalhaCurva::SemCurva;
        return r;
    }
    // Shared by the two steps below and without a value until one of them fails, so it is read
    // only when there is no sheet. This relies on both functions writing their reason before they
    // return nothing.
    curvas::FalhaAssociacao falha;
    const auto entrada = curvas::carregaEntradaLinha(db, chave.numero, chave.versao, linha, idioma, divisor, &falha);
    if (entrada)
        r.folha = curvas::preparaFolhaSistema(db, *entrada, &falha);
    // Covers both failures: without an entry the sheet was not attempted and folha is still empty,
    // so the reason is the loading step's.
    if (!r.folha)
        r.falhaFolha = falha;
    return r;
}

} // namespace vortiga::documentos
