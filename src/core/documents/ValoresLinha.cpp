/*
 * Turns the stored columns of a proposal line, its family row, its catalogue row and its scope
 * rows into the strings and choices that the pages print. The functions share no state and need no
 * order of calls: each takes the records it reads. Columns are tested through small local helpers,
 * and the values then go to Formato, valorImpresso or textoFixo for number format and language.
 * Comparisons with fixed codes use the stored text, so a choice does not change with the print
 * language. Where a value has two sources, the line's own is tried first and the catalogue or a
 * default follows.
 */
#include "documents/ValoresLinha.h"

#include "curves/FolhaCaracteristica.h"
#include "hydraulics/CartasViscosidade.h"
#include "manual/Cabecalho.h"
#include "proposals/Acionador.h"

#include <array>

namespace vortiga::documentos {

namespace {
// Blank parts are dropped, but a kept part is joined untrimmed. With " / " as separator, {"A", "
// ", "B"} gives "A / B", and a list of blanks gives an empty string.
QString junta(const QStringList& partes, const QString& separador)
{
    QStringList r;
    for (const QString& t : partes)
        if (!t.trimmed().isEmpty())
            r << t;
    return r.join(separador);
}
} // namespace

QString juntaPartes(const QStringList& partes)
{
    return junta(partes, QStringLiteral(" / "));
}

QString juntaComBarra(const QStringList& partes)
{
    return junta(partes, QStringLiteral("/"));
}


namespace {

// Null, a column the record does not have and a text of blanks all come back as an empty string,
// so callers need only isEmpty(). Trimming lets the exact comparisons with codes work on padded
// columns; the case is left as stored.
QString texto(const QSqlRecord& r, const QString& coluna)
{
    const QVariant v = r.value(coluna);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A stored figure that holds a value: not null, not blank, and not 0 (as an empty field is saved).
bool temValor(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return false;
    // A text that is no number still counts as a value: "a definir" gives true, "0" gives false. A
    // caller that needs a number must test for one as well, as temPotenciaAbsorvida does.
    const std::optional<double> n = Formato::numero(v);
    return !n || *n != 0.0;
}

// Whether the line's driver row was written by a manual editor (see potenciaDoAcionador).
bool doEditorManual(const QSqlRecord& linha, const QSqlRecord& r, QChar letra)
{
    // Both conditions are needed: the line must be typed by hand, and the row must lack the marks
    // a scope form leaves, because a scope form can also write the driver row of a hand-typed
    // line. An "ACIONADOR" row with letter 'E' is taken as the editor's without looking at CA5,
    // and a "MOTOR" row with letter 'S' is never the editor's.
    if (texto(linha, QStringLiteral("TIPO_SELECAO")) != QLatin1String("S"))
        return false;
    const QString tipo = texto(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
    if (tipo == QLatin1String("ACIONADOR"))
        return letra == QLatin1Char('E') || texto(r, QStringLiteral("CA5")).isEmpty();
    if (tipo == QLatin1String("MOTOR"))
        return letra != QLatin1Char('S') && texto(r, QStringLiteral("CA1")).isEmpty() &&
               texto(r, QStringLiteral("CA2")).isEmpty();
    return false;
}

} // namespace

// The match is case-sensitive. The empty result for another letter passes on harmlessly:
// colunasDiametrosProjeto gives no columns for it and diametrosProjeto then prints nothing.
QString tabelaDaFamilia(QChar letra)
{
    switch (letra.unicode()) {
    case 'H':
    case 'E':
    case 'F':
        return QStringLiteral("HORIZONTAL");
    case 'B':
    case 'D':
        return QStringLiteral("SUBMERSIVEL");
    case 'S':
        return QStringLiteral("SUBMERSA");
    case 'V':
        return QStringLiteral("VERTICAIS");
    case 'L':
        return QStringLiteral("POLPA");
    default:
        return {};
    }
}

ColunasDiametros colunasDiametrosProjeto(const QString& tabela)
{
    if (tabela == QLatin1String("HORIZONTAL"))
        return {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR")};
    if (tabela == QLatin1String("SUBMERSIVEL"))
        return {QStringLiteral("ROTOR_DIA_SUBVEL"), QStringLiteral("ROTOR_PROJETO_SUBVEL")};
    if (tabela == QLatin1String("SUBMERSA"))
        return {QStringLiteral("DIAM_ROTOR_PROJETO"), QStringLiteral("DIAM_ROTOR_EXT_SUBSA")};
    if (tabela == QLatin1String("VERTICAIS"))
        return {QStringLiteral("DIA_ROTOR_PROJ_VER"), QStringLiteral("DIA_ROTOR_PROJ_EXT_VER")};
    if (tabela == QLatin1String("POLPA"))
        return {QStringLiteral("ROTOR_DIAMETRO"), QString()};
    return {};
}

// The comparison is between printed texts, not numbers, so two values that format alike print
// once. "209" and "312,5" give "209/312,5"; "209" twice gives "209"; an empty first gives the
// second, which may be empty too.
QString diametrosRotor(const QString& primeiro, const QString& segundo)
{
    if (primeiro.isEmpty() || primeiro == segundo)
        return segundo;
    if (segundo.isEmpty())
        return primeiro;
    return primeiro + QLatin1Char('/') + segundo;
}

QString diametrosProjeto(const QString& tabela, const std::optional<QSqlRecord>& familia, const Formato& f,
                         const Tradutor& traduz)
{
    const ColunasDiametros c = colunasDiametrosProjeto(tabela);
    // An empty first column is the sign of an unknown table. An empty second one is allowed, as
    // for POLPA, and the lambda below turns it into an empty text that diametrosRotor leaves out.
    if (!familia || c.primeiro.isEmpty())
        return {};
    const auto valor = [&](const QString& coluna) {
        if (coluna.isEmpty())
            return QString();
        const QVariant v = familia->value(coluna);
        if (!temValor(v))
            return QString();
        // A diameter typed has at most five significant digits and prints as typed; one the
        // selection worked out (an interpolated outer diameter) prints to five.
        return Formato::numero(v) ? f.geral(v, 5) : valorImpresso(v, f, traduz);
    };
    return diametrosRotor(valor(c.primeiro), valor(c.segundo));
}

QString solidosDaLinha(const QSqlRecord& linha, const std::optional<QSqlRecord>& construtivos, const Formato& f,
                       const Tradutor& traduz)
{
    // A stored 0 falls through to the catalogue, while a typed text that is no number counts as
    // the line's own value and wins over it.
    const QVariant daLinha = linha.value(QStringLiteral("SOLIDO_SUSPENSAO"));
    if (temValor(daLinha))
        return valorImpresso(daLinha, f, traduz);
    return construtivos ? valorImpresso(construtivos->value(QStringLiteral("LARGURA_SOLIDOS")), f, traduz) : QString();
}

QString notaTotalArredondado(const Decimal& unitario, const Decimal& quantidade, const Decimal& total, const Formato& f,
                             const Tradutor& traduz)
{
    if (quantidade.ehZero())
        return {};
    // The unit price is rounded before multiplying because the reader multiplies the printed one.
    // For 10.004 times 3 with a total of 30.012, the page shows 10.00 and 30.01; the product is
    // 30.00, so the note prints 30.00.
    const Decimal produto = unitario.arredonda(2) * quantidade;
    if (produto == total.arredonda(2))
        return {};
    return textoFixo(QStringLiteral("Total arredondado de"), traduz) + QLatin1Char(' ') + f.dinheiro(produto);
}

QString quantidadeDaLinha(const QVariant& tipoDatasheet, const QVariant& qtdBombas, const Formato& f,
                          const Tradutor& traduz)
{
    // The type is tested before the quantity is read, so a 0 stored on a spare-parts line never
    // reaches the page.
    if (tipoDatasheet.toString().trimmed() == QLatin1String("P"))
        return textoFixo(QStringLiteral("1 jogo"), traduz);
    return f.printf(qtdBombas, QStringLiteral("%d"));
}

QString potenciaAbsorvidaImpressa(const QSqlRecord& linha, const Formato& f)
{
    return f.figura(linha.value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL")), QStringLiteral("#0.00"));
}

QString npshRequeridoImpresso(const QSqlRecord& linha, const Formato& f)
{
    return f.figura(linha.value(QStringLiteral("NPSH_REQUERIDO")), QStringLiteral("#0.00"));
}

QString rendimentoImpresso(const QSqlRecord& linha, const Formato& f)
{
    return f.figura(linha.value(QStringLiteral("RENDIMENTO_NOMINAL")), QStringLiteral("#0.00"));
}

bool temPotenciaAbsorvida(const QSqlRecord& linha)
{
    // Two tests are needed: temValor refuses blank and 0 but accepts any text, and numero then
    // refuses a text that is no number.
    return temValor(linha.value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"))) &&
           Formato::numero(linha.value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"))).has_value();
}

QString temperaturaImpressa(const QSqlRecord& linha, const Formato& f, const Tradutor& traduz)
{
    return valorImpresso(linha.value(QStringLiteral("TEMPERATURA_OPERACAO")), f, traduz);
}

namespace {

// The six factors as the line stores them; one not stored reads as 1.
std::array<double, 6> fatoresGuardados(const QSqlRecord& linha)
{
    // The position carries the meaning: index 0 is FQ, 1 is FR and 2 to 5 are FH1 to FH4, so the
    // column list must keep this order. Only a missing or non-numeric factor becomes 1; a stored 0
    // stays 0.
    std::array<double, 6> fatores{};
    const char* const colunas[] = {"FQ", "FR", "FH1", "FH2", "FH3", "FH4"};
    for (size_t i = 0; i < fatores.size(); ++i)
        fatores[i] = Formato::numero(linha.value(QLatin1String(colunas[i]))).value_or(1.0);
    return fatores;
}

} // namespace

QString grupoBocalDaBomba(const std::optional<QSqlRecord>& submersivel, bool umBocal)
{
    if (!umBocal || !submersivel)
        return QStringLiteral("BOMBA");
    // One filled column of the four is enough to keep the pump's group. The bend's columns are not
    // read here, so "CURVA" does not promise that they hold anything.
    for (const char* c : {"FLANGE_BOMBA_DIAM_SUBVEL", "FLANGE_BOMBA_POSICAO_SUBVEL", "FLANGE_BOMBA_CLASSE_SUBVEL",
                          "FLANGE_BOMBA_NORMA_SUBVEL"})
        if (!submersivel->value(QLatin1String(c)).toString().trimmed().isEmpty())
            return QStringLiteral("BOMBA");
    return QStringLiteral("CURVA");
}

bool imprimeFatoresDaLinha(const QSqlRecord& linha)
{
    return curvas::imprimeFatoresViscosidade(fatoresGuardados(linha));
}

std::array<double, 6> fatoresImpressosDaLinha(const QSqlRecord& linha)
{
    return hidraulica::fatoresImpressos(fatoresGuardados(linha));
}

VedacaoEixo vedacaoDaLinha(const QSqlRecord& linha, const std::optional<QSqlRecord>& familia,
                           const std::vector<QSqlRecord>& acessorios)
{
    // Sealing by construction: the stored suction norm is compared, whatever the print language.
    const QString modelo = texto(linha, QStringLiteral("MODELO"));
    // This test comes first so that construction overrides a "G" in the family row. "OXRAGOLT"
    // must be the whole model name, while "TORVEGOLT" is compared with the first nine characters,
    // so longer names of that series match too. Only the first case needs the family row.
    if ((modelo == QLatin1String("OXRAGOLT") && familia &&
         texto(*familia, QStringLiteral("FLANGE_SUCCAO_NORMA_HOR")) == QLatin1String("ROSCA BSP")) ||
        (modelo.left(9) == QLatin1String("TORVEGOLT") && texto(linha, QStringLiteral("TAMANHO")).startsWith(QLatin1Char('M'))))
        return VedacaoEixo::SeloMecanico;
    // The code is compared in capitals, so "g" works like "G". Any other content, or no family
    // row, leads on to the scope rows.
    const QString codigo = familia ? texto(*familia, QStringLiteral("VEDACAO_GAXETA_HOR")).toUpper() : QString();
    if (codigo == QLatin1String("G"))
        return VedacaoEixo::Gaxeta;
    if (codigo == QLatin1String("M"))
        return VedacaoEixo::SeloMecanico;
    VedacaoEixo v = VedacaoEixo::Nenhuma;
    // The loop runs to the end on purpose of the rule that the later row stands: "SELO MECANICO"
    // followed by "GAXETA" gives Gaxeta. Rows of other kinds leave the result as it is.
    for (const QSqlRecord& r : acessorios) {
        const QString tipo = texto(r, QStringLiteral("ACESSORIO_PARA_BOMBA")).toUpper();
        if (tipo == QLatin1String("SELO MECANICO"))
            v = VedacaoEixo::SeloMecanico;
        else if (tipo == QLatin1String("GAXETA"))
            v = VedacaoEixo::Gaxeta;
    }
    return v;
}

QString nomeVedacao(VedacaoEixo v)
{
    // There is no default branch, so a compiler with switch warnings on can point out an
    // enumerator added later. The caller translates the name, since no translator comes in here.
    switch (v) {
    case VedacaoEixo::Gaxeta:
        return QStringLiteral("Gaxeta");
    case VedacaoEixo::SeloMecanico:
        return QStringLiteral("Selo Mecânico");
    case VedacaoEixo::Nenhuma:
        break;
    }
    return {};
}

QString vedacaoDaPolpa(const std::optional<QSqlRecord>& polpa, const Formato& f, const Tradutor& traduz)
{
    if (!polpa)
        return {};
    if (!texto(*polpa, QStringLiteral("TIPO_SELO")).isEmpty())
        return valorImpresso(polpa->value(QStringLiteral("TIPO_SELO")), f, traduz);
    // Only the presence of the material matters; its text is not printed. The fixed word goes
    // through valorImpresso so that it is translated just as a stored "GAXETAS" would be.
    if (!texto(*polpa, QStringLiteral("MATL_GAXETAS")).isEmpty())
        return valorImpresso(QStringLiteral("GAXETAS"), f, traduz);
    return {};
}

QString montagemDaLinha(const std::optional<QSqlRecord>& familia, const std::optional<QSqlRecord>& construtivos,
                        const Formato& f, const Tradutor& traduz)
{
    // A family row with a blank installation is treated like no row at all, and both go on to the
    // catalogue.
    if (familia) {
        const QVariant daLinha = familia->value(QStringLiteral("CARCACA_MONTAGEM_SUBVEL"));
        if (!daLinha.toString().trimmed().isEmpty())
            return valorImpresso(daLinha, f, traduz);
    }
    return construtivos ? valorImpresso(construtivos->value(QStringLiteral("CARCACA_MONTAGEM")), f, traduz) : QString();
}

PotenciaImpressa potenciaDoAcionador(const QSqlRecord& linha, const std::optional<QSqlRecord>& acionador,
                                     const QString& unidadeProposta, const Formato& f, const Tradutor& traduz)
{
    if (acionador) {
        const QChar letra =
            manual::letraEditor(texto(linha, QStringLiteral("MODELO")), texto(linha, QStringLiteral("TIPO_DATASHEET")));
        const QString tipo = texto(*acionador, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        // Stays empty for a row of any other kind; such a row is then passed over and the
        // recommended motor is printed.
        QString coluna;
        if (tipo == QLatin1String("ACIONADOR"))
            coluna = letra == QLatin1Char('E') ? QStringLiteral("CA4") : QStringLiteral("CA9");
        else if (tipo == QLatin1String("MOTOR"))
            // A vertical set's motor (its scope keeps the power in CA2); a submersible or submersa one's.
            coluna = letra == QLatin1Char('V') ? QStringLiteral("CA2") : QStringLiteral("CA3");
        const QVariant v = coluna.isEmpty() ? QVariant() : acionador->value(coluna);
        // Settles the unit as well as the fallback. With letter 'H' and "30" in CA9, a row whose
        // CA5 is filled prints 30 in the catalogue's unit; on a line typed by hand with CA5 empty,
        // the same 30 prints in the proposal's unit.
        const bool doEditor = doEditorManual(linha, *acionador, letra);
        if (!coluna.isEmpty() && !texto(*acionador, coluna).isEmpty())
            return {valorImpresso(v, f, traduz), doEditor ? unidadeProposta : propostas::kUnidadePotenciaCatalogo};
        // A scope form's driver whose power was left to choose: no motor's power is known.
        if (tipo == QLatin1String("ACIONADOR") && !doEditor)
            return {textoADefinir(traduz), QString()};
    }
    const QVariant v = linha.value(QStringLiteral("MOTOR_RECOMENDADO"));
    const QString recomendado = valorImpresso(v, f, traduz);
    // The unit is dropped with an empty value, so that no unit stands alone.
    return {recomendado, recomendado.isEmpty() ? QString() : unidadeProposta};
}

QString textoADefinir(const Tradutor& traduz)
{
    return textoFixo(QStringLiteral("a definir"), traduz);
}

QString baseImpressa(const QString& tipo, const Tradutor& traduz)
{
    // A given type is returned untouched, without a dictionary lookup; only the default word is
    // translated here.
    return tipo.trimmed().isEmpty() ? textoFixo(QStringLiteral("Incluso"), traduz) : tipo;
}

bool itemDoFabricante(const QSqlRecord& linha, const QSqlRecord& acessorio)
{
    // The line alone decides here: unlike doEditorManual, this does not look for a scope form's
    // marks in the row.
    if (texto(linha, QStringLiteral("TIPO_SELECAO")) == QLatin1String("S"))
        return false;
    return propostas::escolhidoPeloFabricante(texto(acessorio, QStringLiteral("ACESSORIO_PARA_BOMBA")),
                                              texto(acessorio, QStringLiteral("CA6")));
}

QString valorDoItem(const QSqlRecord& linha, const QSqlRecord& acessorio, const QString& coluna, const Formato& f,
                    const Tradutor& traduz)
{
    // The column is tested first, so a stored value prints whoever supplies the item. An empty
    // column of an item not the maker's goes to valorImpresso and prints nothing.
    if (texto(acessorio, coluna).isEmpty() && itemDoFabricante(linha, acessorio))
        return textoADefinir(traduz);
    return valorImpresso(acessorio.value(coluna), f, traduz);
}

bool acionadorADefinir(const QSqlRecord& linha, const QSqlRecord& acionador)
{
    // Both columns must be empty. With only one of them filled this is false, and valorDoItem
    // prints "a definir" for the other alone.
    return texto(acionador, QStringLiteral("ACESSORIO_PARA_BOMBA")) == QLatin1String("ACIONADOR") &&
           itemDoFabricante(linha, acionador) && texto(acionador, QStringLiteral("CA2")).isEmpty() &&
           texto(acionador, QStringLiteral("CA9")).isEmpty();
}

std::optional<propostas::Fornecedor> fornecedorDoItem(const std::vector<QSqlRecord>& acessorios, const QString& tipo)
{
    // This check must precede the search: without it a line whose scope was never saved would read
    // as "not included".
    if (acessorios.empty())
        return std::nullopt;
    for (const QSqlRecord& r : acessorios)
        if (texto(r, QStringLiteral("ACESSORIO_PARA_BOMBA")) == tipo)
            return propostas::fornecedor(r);
    return propostas::Fornecedor::NaoIncluso;
}

QString textoDoFornecedor(propostas::Fornecedor f, const Tradutor& traduz)
{
    switch (f) {
    case propostas::Fornecedor::Cliente:
        return textoFixo(QStringLiteral("CLIENTE"), traduz);
    case propostas::Fornecedor::NaoIncluso:
        return textoFixo(QStringLiteral("Não Incluso"), traduz);
    // The empty result tells the page to print the item's own values, so callers must not take it
    // for a missing supplier.
    case propostas::Fornecedor::Fabricante:
        break;
    }
    return {};
}

} // namespace vortiga::documentos
