/*
 * Draws the curve sheet of one proposal line: a framed header of duty data with the characteristic
 * curves under it. Both entry points first read the line and ask the model's catalogue row whether
 * it has curves, so they agree on which lines get a sheet. The drawing one then gathers the
 * proposal, unit names, family row, dictionary and formatter, works out the impeller diameters,
 * and only then touches the canvas, from the header rows down to the chart.
 */
#include "documents/Listagem.h"

#include "curves/FolhaCaracteristica.h"
#include "db/Sql.h"
#include "documents/CurvaProposta.h"
#include "documents/FolhasDados.h"
#include "documents/Formato.h"
#include "documents/ValoresLinha.h"
#include "translation/Dicionario.h"

#include <QSqlRecord>

#include <array>
#include <cmath>
#include <optional>

namespace vortiga::documentos {

namespace {

// The line as the listing reads it: not one registered only on the follow-up sheet.
std::optional<QSqlRecord> leLinha(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    return db::first(db,
                     QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                    "LINHA_PROPOSTA = ? AND TIPO_SELECAO <> 'F'"),
                     {chave.numero, chave.versao, linha});
}

bool modeloTemCurva(const QSqlDatabase& db, const QString& modelo)
{
    // A model with no catalogue row counts as having no curves, and so does a flag other than "S"
    // once its blanks are trimmed.
    const auto r = db::first(db, QStringLiteral("SELECT COM_CURVA FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo});
    return r && db::text(*r, QStringLiteral("COM_CURVA")).trimmed() == QLatin1String("S");
}

// A diameter of the family row: a whole number of millimetres (rounded); 0 for a missing row (as
// the fields of an empty query read), nothing for a value that is empty or not a number.
std::optional<int> diametro(const std::optional<QSqlRecord>& familia, const QString& coluna)
{
    // Example: "249,6" reads as 249.6 and gives 250. The two empty cases differ here, but the
    // caller's value_or(0) hands the chart 0 for both.
    if (!familia)
        return 0;
    const std::optional<double> v = Formato::numero(familia->value(coluna));
    if (!v)
        return std::nullopt;
    return int(std::lround(*v));
}

struct FamiliaListagem {
    const char* letra;
    const char* tabela;
};
constexpr FamiliaListagem kFamilias[] = {
    {"H", "HORIZONTAL"}, {"V", "VERTICAIS"}, {"S", "SUBMERSA"}, {"B", "SUBMERSIVEL"}, {"L", "POLPA"}};

} // namespace

bool listagemTemCurva(const QSqlDatabase& db, const ChaveProposta& chave, int linha)
{
    const auto l = leLinha(db, chave, linha);
    return l && modeloTemCurva(db, db::text(*l, QStringLiteral("MODELO")));
}

bool desenhaCurvaListagem(Paginador& paginas, const QSqlDatabase& db, const ChaveProposta& chave, int linha,
                          quint8 idioma, int divisor)
{
    // Both checks that can return false come before any drawing, so a false result leaves the
    // current page as it was.
    const auto l = leLinha(db, chave, linha);
    if (!l)
        return false;
    const QString modelo = db::text(*l, QStringLiteral("MODELO"));
    if (!modeloTemCurva(db, modelo))
        return false;

    // The proposal row may be missing: the sheet is still drawn, with an empty unit standard name
    // and currency, and the header values taken from the proposal stay blank.
    const auto p = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    const PadraoUnidades unidades =
        lePadraoUnidades(db, p ? db::text(*p, QStringLiteral("NOME_PADRAO_UNITARIO")) : QString());
    const QString letra = db::text(*l, QStringLiteral("TIPO_DATASHEET")).trimmed();
    std::optional<QSqlRecord> familia;
    // A table name cannot be a bound parameter, so it comes from the fixed list above while the
    // values are bound. The letters differ, so at most one query runs; an unlisted letter leaves
    // familia empty.
    for (const FamiliaListagem& f : kFamilias)
        if (letra == QLatin1String(f.letra))
            familia = db::first(db,
                                QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                               "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ?")
                                    .arg(QLatin1String(f.tabela)),
                                {chave.numero, chave.versao, linha, letra});
    const std::shared_ptr<const Dicionario> dicionario = Dicionario::le(db);
    const Formato fmt = Formato::doIdioma(idioma, p ? db::text(*p, QStringLiteral("MOEDA")) : QString());

    // Design impeller diameters the curves are drawn for, by family (a slurry line keeps inner 1 and
    // outer 0); the header prints them as every page of the offer does, for every family.
    const bool torvegolt = ehTorvegolt(modelo);
    // These defaults survive for "L" and for a letter with no branch below. H and V keep separate
    // inner and outer columns.
    std::optional<int> interno = 1, externo = 0;
    if (letra == QLatin1String("H")) {
        interno = diametro(familia, QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"));
        externo = diametro(familia, QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"));
    } else if (letra == QLatin1String("V")) {
        interno = diametro(familia, QStringLiteral("DIA_ROTOR_PROJ_VER"));
        externo = diametro(familia, QStringLiteral("DIA_ROTOR_PROJ_EXT_VER"));
    } else if (letra == QLatin1String("B")) {
        // One stored diameter serves as both inner and outer for the B and S families.
        interno = externo = diametro(familia, QStringLiteral("ROTOR_PROJETO_SUBVEL"));
    } else if (letra == QLatin1String("S")) {
        interno = externo = diametro(familia, QStringLiteral("DIAM_ROTOR_PROJETO"));
    }
    // The size test guards letra.at(0), which must not be called on an empty text.
    const QString textoDiametro =
        diametroDoCabecalho(modelo, letra.size() == 1 ? tabelaDaFamilia(letra.at(0)) : QString(), familia, fmt);

    // Divisor, pen, brush and font are all set here because a new page carries over those of the
    // page before, which may have been left in another state.
    curvas::Canvas& tela = paginas.tela();
    tela.defineDivisor(divisor);
    tela.defineEstiloPincel(curvas::EstiloPincel::Solido);
    tela.defineCorPincel(curvas::cores::Branco);
    tela.defineEstiloCaneta(curvas::EstiloCaneta::Solido);
    tela.defineLarguraCaneta(5);
    tela.defineCorCaneta(curvas::cores::Preto);
    tela.defineTamanhoFonte(10);
    tela.defineEstiloFonte(curvas::Normal);
    // The frame ends at 1300 and the chart area starts at 1400 with the same sides, so header rows
    // must stay above 1300; the last one is at 1150.
    tela.retangulo(200, 400, 4650, 1300);

    const auto rotulo = [&](const char* texto) { return dicionario->traduz(QString::fromUtf8(texto), idioma); };
    auto valorP = [&](const char* coluna) { return p ? p->value(QLatin1String(coluna)) : QVariant(); };
    auto valorL = [&](const char* coluna) { return l->value(QLatin1String(coluna)); };
    const QString s = QStringLiteral("%s");
    // Captions, values in bold and units, line by line; a caption longer in the print language
    // ends before its value, and texts end the space before the frame's right side.
    using curvas::CampoLinha;
    // Passed only to the two rows with a third column, which reaches close to the frame's right
    // side.
    constexpr int kLimite = 4650 - curvas::kFolgaTexto;
    curvas::escreveLinhaCampos(tela, 420,
                               {{380, rotulo("N/Ref.:"), 900, fmt.printf(valorP("NUM_PROPOSTA"), s)},
                                {2100, rotulo("S/Ref.:"), 2600, fmt.printf(valorP("NUM_SOLICITACAO_CLIENTE"), s)}});
    curvas::escreveLinhaCampos(tela, 560,
                               {{380, rotulo("Item num.:"), 900, fmt.printf(valorL("LINHA_PROPOSTA"), QStringLiteral("%d"))},
                                {2100, rotulo("Tag num. :"), 2600, fmt.printf(valorL("TAG"), s)}});
    curvas::escreveLinhaCampos(
        tela, 710,
        {{380, rotulo("Bomba:"), 900,
          db::text(*l, QStringLiteral("MODELO")) + QLatin1Char(' ') + db::text(*l, QStringLiteral("TAMANHO"))},
         {2100, rotulo("Projeto:"), 2600, fmt.printf(valorP("NOME_FANTASIA"), s)}});
    // Each field holds a position and text for the caption, then for the value, then for the unit
    // if there is one. The rest of this row depends on the model, hence the vector.
    std::vector<CampoLinha> vazao{
        {380, rotulo("Vazao:"), 900, fmt.printf(valorL("VAZAO_NOMINAL"), QStringLiteral("%7.2f")), 1300, unidades.q}};
    // For a model that ehTorvegolt accepts, NPSHR is left out and the diameter text stands alone,
    // without caption or unit.
    if (!torvegolt) {
        vazao.push_back({2100, rotulo("NPSHR:"), 2600, npshRequeridoImpresso(*l, fmt),
                         2900, unidades.h});
        vazao.push_back({3300, rotulo("Diam.Rotor Projeto:"), 4100, textoDiametro, 4400, QStringLiteral("mm")});
    } else {
        vazao.push_back({3300, {}, 4100, textoDiametro});
    }
    curvas::escreveLinhaCampos(tela, 850, vazao, kLimite);
    curvas::escreveLinhaCampos(
        tela, 1000,
        {{380, rotulo("Altura:"), 890, fmt.printf(valorL("ALTURA_MANOMETRICA_TOTAL"), QStringLiteral("%7.2f")), 1300,
          unidades.h},
         {2100, rotulo("Rotacao:"), 2600, fmt.printf(valorL("ROTACAO_NOMINAL"), QStringLiteral("%d")), 2900, rotulo("rpm")},
         {3300, rotulo("Viscosidade:"), 4100, valorViscosidade(valorL("VISCOSIDADE"), fmt), 4400,
          unidadeViscosidade(valorL("VISCOSIDADE_UNIDADE").toString()), true}},
        kLimite);

    // The viscosity correction factors, only for a line corrected for a viscous liquid.
    if (imprimeFatoresDaLinha(*l)) {
        // The factors are formatted with three decimals, so 0.95 becomes "0,950" under a decimal
        // comma; the separator goes along to the routine that prints them.
        std::array<QString, 6> fatores;
        const std::array<double, 6> impressos = fatoresImpressosDaLinha(*l);
        for (std::size_t i = 0; i < fatores.size(); ++i)
            fatores[i] = fmt.printf(QVariant(impressos[i]), QStringLiteral("%4.3f"));
        curvas::escreveFatoresCabecalho(tela, 1150, fatores, fmt.decimal());
    }

    // The header prints the viscosity factors; the chart does not again.
    curvas::Imprime_Curva_Linha(tela, db, chave.numero, chave.versao, linha, curvas::Retangulo{200, 1400, 4650, 6150},
                                interno.value_or(0), externo.value_or(0), idioma, divisor,
                                db::text(*l, QStringLiteral("FREQUENCIA")), false);
    return true;
}

} // namespace vortiga::documentos
