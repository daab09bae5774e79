/*
 * Checks a pump line chosen on the selection forms and saves it as a row of LINHA_PROPOSTA plus
 * one row in the table of its data sheet family. Typed values are checked first without the
 * database; then a transaction opens, Gravador reads what it needs in one round trip, the proposal
 * is checked, and the statements are queued in order and sent together with the reads for the
 * totals. An early return before the commit leaves nothing saved. The construction options of a
 * vertical line also have their own read and save, guarded by a snapshot of the row.
 */
#include "proposals/GravaLinha.h"

#include "catalogue/DadosBombaSelecionada.h"
#include "catalogue/ListasSelecao.h"
#include "datasheets/Listas.h"
#include "datasheets/Polpa.h"
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace vortiga::propostas {

// The read of the pump's codes of a size and combination, the first in key order first (the
// catalogue's, kept for the session).
db::Leitura leituraCodigoBomba(const QString& modelo, const QString& tamanho, const QString& comb);
// The catalogue's outer impeller diameter of the candidate's curve of inner diameter `interno` at
// `frequencia` (kept for the session).
db::Leitura leituraDiametroExterno(const hidraulica::Candidato& c, int frequencia, int interno);

namespace {

using db::textNotNull;

// Turns NaN and the infinities into 0, so that a figure the selection could not work out is stored
// as an ordinary number instead of reaching the database as a non-finite one.
double finito(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// A typed number, checked before the save: an empty text counts as 0.
double numero(const QString& s)
{
    // A text that does not parse also gives 0 here, silently. The typed fields of the line are
    // therefore tested in validaValores first, where such a text is still reported to the user
    // with its caption.
    return lerNumeroFinito(s).value_or(0.0);
}

// A whole number of at least `minimo`, as typed.
std::optional<int> inteiroDigitado(const QString& s, int minimo)
{
    // A blank text is swapped for one that cannot parse, so it is refused even with a `minimo` of
    // 0 instead of passing as a typed zero. Callers for which blank is allowed, such as the
    // alternative's reference item, test for it before calling.
    const std::optional<double> v = lerNumeroFinito(s.trimmed().isEmpty() ? QStringLiteral("x") : s);
    // The cap of 1e9 keeps the cast below inside the range of int. With a `minimo` of 1, a value
    // of 3 passes, while 0, 2.5 and 2000000000 are refused.
    if (!v || *v != std::trunc(*v) || *v < minimo || *v > 1e9)
        return std::nullopt;
    return static_cast<int>(*v);
}

// A refusal made of a sentence pattern and its arguments, kept apart so that FalhaLinha::mensagem
// can translate the pattern before the values go in. The empty third field is the technical
// detail, which checks of typed values do not have.
FalhaLinha falha(const QString& modelo, QStringList argumentos = {})
{
    return FalhaLinha{modelo, std::move(argumentos), {}};
}

// A statement the database refused, with the part of the save it belonged to.
FalhaLinha falhaBanco(const QString& parte, const QString& tabela, const QString& detalhe)
{
    return FalhaLinha{QStringLiteral("Os dados não foram Gravados. A gravação parou em: %1 (%2)."), {parte, tabela},
                      detalhe};
}

// A failure of the database itself (its connection, lock, disk …) is told by its sentence alone,
// whatever part of the save met it.
FalhaLinha falhaBanco(const QString& parte, const QString& tabela, const db::DbError& e)
{
    // The pattern and values of the error's own notice are passed on unformatted, so the sentence
    // stays translatable; the part and the table are dropped here on purpose because they would
    // point at the wrong cause.
    if (e.falhaDoBanco())
        return FalhaLinha{e.aviso().modelo(), e.aviso().valores(), {}};
    return falhaBanco(parte, tabela, e.message());
}

const QString kConstrutivos = QStringLiteral("CONSTRUTIVOS");

// Each statement that appends this text has to bind number, version and line in this order, after
// whatever placeholders come before it.
const QString kChaveVerticais =
    QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

// The order of these names is shared with valoresConstrucao: the UPDATE, the INSERT and the form's
// SELECT take their column lists from here and the values are bound by position. A new option
// needs an entry at the same place in both, and a field read back in construcaoDe.
const char* const kColunasConstrucao[] = {
    "BOMBA_TIPO_VER",      "ACIONAMENTO_VER",      "ROTOR_TIPO_VER",        "ROTOR_FLUXO_VER",
    "MANC_COL_LUBRIF_VER", "MANC_ESCORA_LUBRIF_VER", "MANC_ESCORA_REFRIG_VER", "EIXO_ACOPLADOS_VER",
    "EIXO_TUBO_VER",       "BOCA_DESC_VER",        "VEDACAO_VER",           "VEDACAO_LIQUIDO_VER",
    "CONEXAO_AUX_VER_MANOMETRO", "CONEXAO_AUX_VER_DRENO", "CONEXAO_AUX_VER_AGUA", "CONEXAO_AUX_VER_LUB",
    "SENTIDO_ROTAC_VER",
};

// The texts of the construction options with the width of their VERTICAIS column.
std::vector<std::pair<const QString*, int>> textosConstrucao(const ConstrucaoVertical& c)
{
    // The pairs hold pointers into `c`, so the vector may be used only while the caller's object
    // lives. The four connections and the rotation sense are left out because they are written as
    // fixed short words.
    return {{&c.bombaTipo, 60},     {&c.acionamento, 60},      {&c.rotorTipo, 30},        {&c.rotorFluxo, 30},
            {&c.mancColLubrif, 60}, {&c.mancEscoraLubrif, 30}, {&c.mancEscoraRefrig, 30}, {&c.eixoAcoplados, 60},
            {&c.eixoTubo, 30},      {&c.bocaDesc, 60},         {&c.vedacao, 60},          {&c.vedacaoLiquido, 60}};
}

// The first construction option too long for its column.
std::optional<FalhaLinha> validaConstrucao(const ConstrucaoVertical& c)
{
    // The length is measured on the text as it will be bound, without trimming, so trailing spaces
    // count towards the width. Checking stops at the first option that is too long, and the user
    // is told of one at a time.
    for (const auto& [texto, largura] : textosConstrucao(c))
        if (texto->size() > largura)
            return FalhaLinha{QStringLiteral("A opção \"%1\" dos dados construtivos tem mais de %2 caracteres."),
                              {*texto, QString::number(largura)},
                              {}};
    return std::nullopt;
}

// Seventeen values, in the order of kColunasConstrucao: twelve texts, four connections and the
// rotation sense. Texts go through textNotNull, as the other text columns of the save do.
QVariantList valoresConstrucao(const ConstrucaoVertical& c)
{
    // The connections are stored as words, not as 0 or 1. construcaoDe matches them against the
    // data sheet's shared list, so a different word here would read back as unticked.
    auto simNao = [](bool b) { return QVariant(b ? QStringLiteral("SIM") : QStringLiteral("NÃO")); };
    return {textNotNull(c.bombaTipo),     textNotNull(c.acionamento),      textNotNull(c.rotorTipo),
            textNotNull(c.rotorFluxo),    textNotNull(c.mancColLubrif),    textNotNull(c.mancEscoraLubrif),
            textNotNull(c.mancEscoraRefrig), textNotNull(c.eixoAcoplados), textNotNull(c.eixoTubo),
            textNotNull(c.bocaDesc),      textNotNull(c.vedacao),          textNotNull(c.vedacaoLiquido),
            simNao(c.manometro),      simNao(c.dreno),           simNao(c.agua),         simNao(c.lubrificacao),
            QVariant(c.horario ? QStringLiteral("H") : QStringLiteral("A"))};
}

// The VERTICAIS row of the options, inside the caller's transaction (the caller has checked the user).
void escreveConstrucaoVertical(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                               const ConstrucaoVertical& c);
// The UPDATE that writes the options on the line's VERTICAIS row (db::DbError for options refused).
db::Pedido pedidoConstrucaoVertical(const QString& numero, const QString& versao, int linha, const ConstrucaoVertical& c);
// The options a VERTICAIS row holds.
ConstrucaoVertical construcaoDe(const QSqlRecord& r);

// The numbers typed on the forms, with the caption the user knows them by.
std::vector<std::pair<QString, QString>> numerosDigitados(const LinhaSelecao& l)
{
    // The caption goes into the refusal next to the text typed: "abc" in the flow field gives the
    // sentence for "abc" and "Vazão". The specific weight is not listed because it arrives as a
    // double, not as typed text, and linha() passes it through finito instead.
    return {
        {QStringLiteral("Temperatura"), l.temperatura},
        {QStringLiteral("Densidade"), l.densidade},
        {QStringLiteral("Viscosidade"), l.viscosidade},
        {QStringLiteral("Vazão"), l.vazao},
        {QStringLiteral("Altura manométrica"), l.altura},
        {QStringLiteral("Pressão de sucção"), l.pressaoSuccao},
        {QStringLiteral("Pressão de descarga"), l.pressaoDescarga},
        {QStringLiteral("NPSH disponível"), l.npshDisponivel},
        {QStringLiteral("Rotação"), l.rotacao},
        {QStringLiteral("Pot. consumida"), l.potenciaConsumida},
        {QStringLiteral("Pot. do motor"), l.motorRecomendado},
        {QStringLiteral("Quantidade de bombas associadas"), l.qtdAssoc},
        {QStringLiteral("Altura manométrica total calculada"), l.amtCalculada},
    };
}

// Checks of the values alone (no database).
std::optional<FalhaLinha> validaValores(const LinhaSelecao& l)
{
    // The order of these checks decides which message the user sees when several fields are wrong.
    // Later code relies on them having passed: linha() dereferences inteiroDigitado for the pump
    // count and the reference item without testing the result again.
    if (l.numero.trimmed().isEmpty() || l.versao.trimmed().isEmpty())
        return falha(QStringLiteral("Número e revisão da proposta obrigatórios."));
    if (!inteiroDigitado(l.item, 1))
        return falha(QStringLiteral("\"%1\" não é um ítem válido: o ítem é um número inteiro a partir de 1."), {l.item});
    if (l.candidato.modelo.trimmed().isEmpty() || l.candidato.tamanho.trimmed().isEmpty())
        return falha(QStringLiteral("Escolha na lista o tamanho a aceitar."));
    if (!inteiroDigitado(l.qtdBombas, 1))
        return falha(QStringLiteral("A quantidade de bombas \"%1\" não é um número inteiro a partir de 1."),
                     {l.qtdBombas});
    for (const auto& [legenda, valor] : numerosDigitados(l))
        if (!lerNumeroFinito(valor))
            return falha(QStringLiteral("O valor \"%1\" de %2 não é um número."), {valor, legenda});
    if (!l.linhaRefAltern.trimmed().isEmpty() && !inteiroDigitado(l.linhaRefAltern, 0))
        return falha(QStringLiteral("O ítem de referência da alternativa \"%1\" não é um número inteiro."),
                     {l.linhaRefAltern});
    if (l.frequencia != 50 && l.frequencia != 60)
        return falha(QStringLiteral("A frequência deve ser 50 ou 60 Hz."));
    // linha() uses this number as an index into its three letters "N", "S" and "P", so anything
    // outside 0 to 2 would read past that array.
    if (l.tipoAssociacao < 0 || l.tipoAssociacao > 2)
        return falha(QStringLiteral("Tipo de associação inválido."));
    // The lengths from here on are refused with the offending text quoted, before the transaction
    // starts, so that the user gets a sentence about the field instead of a database error about a
    // column.
    if (l.tag.size() > 30)
        return falha(QStringLiteral("O Tag tem no máximo 30 caracteres."));
    if (l.liquido.size() > 60)
        return falha(QStringLiteral("O Líquido tem no máximo 60 caracteres."));
    if (l.padraoUnitario.size() > 30)
        return falha(QStringLiteral("O nome do padrão unitário \"%1\" tem mais de 30 caracteres."), {l.padraoUnitario});
    for (const QString* comb : {&l.combMatl, &l.combMatlBomba})
        if (comb->size() > 10)
            return falha(QStringLiteral("O código da combinação de materiais \"%1\" tem mais de 10 caracteres."), {*comb});
    // A blank type is accepted: such a line is saved in LINHA_PROPOSTA without a family row. The
    // letter itself is not checked here, and one that matches no family is treated the same way by
    // gravaLinhaSelecao.
    if (l.tipoDatasheet.trimmed().size() > 1)
        return falha(QStringLiteral("Tipo de folha de dados inválido: \"%1\"."), {l.tipoDatasheet});
    const MateriaisLinha& m = l.materiais;
    for (const QString* material : {&m.corpo, &m.rotor, &m.eixo, &m.luva, &m.anelCorpo, &m.anelRotor})
        if (material->size() > 30)
            return falha(QStringLiteral("O material \"%1\" tem mais de 30 caracteres."), {*material});
    // Both nozzles are checked whatever the family, although some family rows store just part of
    // them; the slurry row, for instance, takes their positions alone.
    for (const BocalLinha* b : {&l.succao, &l.descarga}) {
        if (b->diametro.size() > 10)
            return falha(QStringLiteral("O diâmetro do flange \"%1\" tem mais de 10 caracteres."), {b->diametro});
        for (const QString* t : {&b->norma, &b->classe, &b->posicao})
            if (t->size() > 20)
                return falha(QStringLiteral("O texto \"%1\" dos flanges tem mais de 20 caracteres."), {*t});
    }
    // The options are optional: without them the vertical row is written and its construction
    // columns are left out of the save.
    if (l.construcao)
        if (auto f = validaConstrucao(*l.construcao))
            return f;
    return std::nullopt;
}

// The reads the checks of the proposal are made from (confereProposta): its row the rights are
// checked from, and whether the item has a line.
QList<db::Leitura> leiturasDaProposta(const LinhaSelecao& l, int item)
{
    // Callers take the results by position: the proposal's row first, the count of lines second.
    // Gravador::le puts its own reads after these two, so a read added here shifts the index
    // quantidadeItens uses.
    return {{QStringLiteral("SELECT STATUS, COD_COORDENADOR, COD_ORCAMENTISTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                            "VERSAO_PROPOSTA = ?"),
             {l.numero, l.versao}},
            {QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                            "AND LINHA_PROPOSTA = ?"),
             {l.numero, l.versao, item}}};
}

// Checks against the database, from the rows of leiturasDaProposta: the proposal exists, the user
// may change it, and the item has no line yet.
std::optional<FalhaLinha> confereProposta(const QSqlDatabase& db, const LinhaSelecao& l, int item,
                                          const db::Linhas& proposta, const db::Linhas& contagem)
{
    // No row is passed on as nullopt, which leaves it to exigeAlteracao to refuse a proposal that
    // was not found. Its refusal is turned into an ordinary FalhaLinha; other exceptions pass
    // through to the caller.
    try {
        exigeAlteracao(db, l.autor, l.numero, l.versao,
                       proposta.empty() ? std::nullopt : std::optional<QSqlRecord>(proposta.front()));
    } catch (const AlteracaoRecusada& r) {
        return falha(r.aviso().modelo(), r.aviso().valores());
    }
    // Tested after the rights, so a user who may not change the proposal is told that first,
    // whatever item was typed.
    if (item > catalogo::kMaxItensProposta)
        return falha(QStringLiteral("O ítem %1 passa do último ítem que uma proposta pode ter (%2)."),
                     {QString::number(item), QString::number(catalogo::kMaxItensProposta)});
    // A line is never overwritten by this save: an item already in use is refused, and the user
    // has to choose another number.
    if (!contagem.empty() && contagem.front().value(0).toInt() > 0)
        return falha(QStringLiteral("O ítem %1 já está gravado na proposta %2 revisão %3. Escolha outro ítem."),
                     {QString::number(item), l.numero, l.versao});
    return std::nullopt;
}

// The same checks with their reads (one round trip).
std::optional<FalhaLinha> validaProposta(const QSqlDatabase& db, const LinhaSelecao& l, int item)
{
    const std::vector<db::Linhas> r = db::leJuntos(db, leiturasDaProposta(l, item));
    return confereProposta(db, l, item, r[0], r[1]);
}

// A statement of the save, with the part of the save it belongs to (named when it fails).
struct Escrita {
    // Keeping the labels beside the statement matters because the statements are sent long after
    // they are built. When one is refused, its index alone leads back to the part and table to
    // show.
    db::Pedido pedido;
    QString parte, tabela;
};

// The writer of one save, inside the caller's transaction: its reads in one round trip (le), then
// every statement of the save, in order, kept (escritas) to be sent together.
class Gravador {
public:
    // The line and its candidate are kept by reference, so the LinhaSelecao has to outlive the
    // writer. Nothing is read here; le() has to run before confere() and quantidadeItens(), which
    // use its results.
    Gravador(const QSqlDatabase& db, const LinhaSelecao& l, int item) : db_(db), l_(l), c_(l.candidato), item_(item) {}

    // The proposal's checks' rows and its item count, with the catalogue's construction row of the
    // size, the pump's codes and the motor parts' materials (kept for the session): one round trip.
    void le(const QString& familia)
    {
        // The first three results have fixed places: proposal, line count, item count. The
        // catalogue reads added after them depend on the family and on the tables present, so
        // their places vary and they are not looked up by index; the later steps ask for them
        // again through the catalogue functions.
        QList<db::Leitura> leituras = leiturasDaProposta(l_, item_);
        leituras << db::Leitura{QStringLiteral("SELECT QUANTIDADE_ITENS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                               "VERSAO_PROPOSTA = ?"),
                                {l_.numero, l_.versao}};
        // A catalogue's read goes ahead only where its table has the columns it reads (the schema is
        // kept for the session): where it has not, its part of the save says so by name.
        if (temColunas(kConstrutivos, {}))
            leituras << leituraConstrutivo();
        // The code is looked up by the pump's own combination, combMatlBomba, while the materials
        // further down use the line's combination, combMatl. Slurry lines are left out because
        // their row has no code column.
        if (familia != QLatin1String("L") &&
            temColunas(QStringLiteral("BOMBA_SYMIX"), {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"),
                                                       QStringLiteral("COMB_MATL"), QStringLiteral("COD_SYMIX_BOMBA")}))
            leituras << leituraCodigoBomba(c_.modelo, c_.tamanho, l_.combMatlBomba);
        // The answer is shared by the motor parts of family "S" and the slurry parts of family
        // "L", which both read the MATERIAIS table.
        const bool materiais = temColunas(QStringLiteral("MATERIAIS"), {QStringLiteral("NOME_PECA"), QStringLiteral("NOME_MATERIAL"),
                                                                        QStringLiteral("MODELO"), QStringLiteral("COMB_MATL")});
        if (familia == QLatin1String("S") && materiais)
            leituras << leituraMateriaisMotor();
        if (familia == QLatin1String("L") && materiais && !c_.modelo.trimmed().isEmpty() && !l_.combMatl.trimmed().isEmpty())
            leituras << folhas::leituraMateriais(c_.modelo, l_.combMatl);
        // The outer diameters of the drainage pump's impeller the save interpolates between.
        if (familia == QLatin1String("B") && temColunas(QStringLiteral("CURVA_BOMBA"), {QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM")})) {
            // The candidate's own frequency wins, and the line's is used when the candidate has 0.
            // diametroExternoSubmersivel picks it by the same rule; if the two differed, the rows
            // read ahead would not be the ones it asks for.
            const int freq = c_.freq != 0 ? c_.freq : l_.frequencia;
            leituras << leituraDiametroExterno(c_, freq, c_.rpMaior) << leituraDiametroExterno(c_, freq, c_.rpMenor);
        }
        lidas_ = db::leJuntos(db_, leituras);
    }

    // The checks of the proposal from what le read (nothing is written before them).
    std::optional<FalhaLinha> confere() const { return confereProposta(db_, l_, item_, lidas_.at(0), lidas_.at(1)); }

    // The statements in the order they have to run. The reference stays valid as long as the
    // writer does, but a further escreve may move the elements.
    const std::vector<Escrita>& escritas() const { return escritas_; }

    void padraoUnitario()
    {
        // The unit standard is a column of the proposal, not of the line, so saving one line sets
        // it for the whole version, the lines already stored included.
        escreve(QStringLiteral("UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                {textNotNull(l_.padraoUnitario), l_.numero, l_.versao});
    }

    // An item above the proposal's item count raises the count to it, so that every list built
    // from the count offers the new line. A count that cannot be read is left as it is stored.
    void quantidadeItens()
    {
        // Index 2 is the read that le() adds right after the two of leiturasDaProposta.
        const db::Linhas& r = lidas_.at(2);
        if (r.empty())
            return;
        // With a stored count of 5, item 7 raises it to 7 and item 3 queues nothing. The count is
        // never lowered here.
        const std::optional<int> n = catalogo::quantidadeItens(r.front().value(0));
        if (n && *n < item_)
            escreve(QStringLiteral("UPDATE PROPOSTA SET QUANTIDADE_ITENS = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                    {item_, l_.numero, l_.versao});
    }

    // Has to run before linha(), vertical() and submersa(): until the columns are loaded,
    // construtivo() finds no column in the empty record and reports the first one asked for as
    // absent.
    void leConstrutivo()
    {
        const db::Leitura l = leituraConstrutivo();
        const db::Linhas r = db::leCatalogo(db_, l.sql, l.valores);
        // A size without a construction row is not an error. The save goes on with empty texts and
        // zeros for its figures.
        construtivo_ = r.empty() ? std::nullopt : std::optional<QSqlRecord>(r.front());
        // The catalogue's columns: those of its row, else of its table.
        colunasConstrutivo_ = construtivo_ ? *construtivo_ : db::tableRecord(db_, kConstrutivos);
    }

    // A column of the construction row of the size: a column the catalogue does not have is an
    // error, also when the size has no row; without a row the value is empty.
    QVariant construtivo(const char* nome) const
    {
        // The test is made against the column list and not against the row, so a catalogue lacking
        // a column is reported for each size alike, whether or not the size has a row.
        const QString coluna = QLatin1String(nome);
        if (colunasConstrutivo_.indexOf(coluna) < 0)
            throw db::DataError::missingColumn(kConstrutivos, coluna);
        return construtivo_ ? db::columnValue(*construtivo_, kConstrutivos, coluna) : QVariant();
    }

    // An empty column and a size without a row both give an empty text, which the callers then
    // bind through textNotNull.
    QString textoConstrutivo(const char* nome) const
    {
        const QVariant v = construtivo(nome);
        return v.isNull() ? QString() : v.toString().trimmed();
    }

    // A number of the construction row: 0 when empty; a damaged value is refused.
    double numeroConstrutivo(const char* nome) const
    {
        // The model and size name the row in the error for a damaged value, so that the user can
        // find it in the catalogue.
        const QString tamanho = c_.modelo + QStringLiteral(" / ") + c_.tamanho;
        return db::finiteNumber(construtivo(nome), kConstrutivos, QLatin1String(nome), tamanho).value_or(0.0);
    }

    // Queues the row that the other tables of the save refer to by proposal, version and item. It
    // needs leConstrutivo() to have run, for the minimum flow and the sense of rotation.
    void linha()
    {
        // The minimum flow and the shut-off head in the standard's units, as the NPSH and the powers
        // and as every data sheet captions them (the run gives them in m³/h and m).
        const std::optional<PadraoUnitario> padrao = Carga_Padrao_Unitario(db_, l_.padraoUnitario);
        // When the standard is not found, both factors are 1 and the flow and the head stay in the
        // units the run gave them.
        const FigurasLinha f = figurasLinha(c_, l_.fatoresViscosidade, l_.vazaoCorrigida, numeroConstrutivo("VAZAO_MINIMA"),
                                            padrao ? padrao->fatores.Q_Fator : 1.0, padrao ? padrao->fatores.H_Fator : 1.0);
        // Indexed by tipoAssociacao, whose range of 0 to 2 was checked in validaValores.
        static const char* const associacao[] = {"N", "S", "P"};
        // Bound by position to the column list below. The viscosity factors are not in index
        // order: FQ takes index 0, FH1 to FH4 take 2 to 5, and FR takes 1. The last value is a
        // typed null when the candidate has no power at the end of its curve, which keeps "none"
        // distinct from a real 0.
        const QVariantList valores{
            l_.numero,
            item_,
            l_.versao,
            textNotNull(l_.tag),
            textNotNull(l_.combMatl),
            *inteiroDigitado(l_.qtdBombas, 1),
            QStringLiteral("A"),
            QString::number(l_.frequencia),
            textNotNull(l_.liquido),
            numero(l_.temperatura),
            finito(l_.pesoEspecifico),
            numero(l_.densidade),
            l_.viscosidadeSSU ? QStringLiteral("SSU") : QStringLiteral("cSt"),
            numero(l_.viscosidade),
            relogio::hoje(),
            numero(l_.vazao),
            numero(l_.altura),
            numero(l_.pressaoSuccao),
            numero(l_.pressaoDescarga),
            numero(l_.npshDisponivel),
            numero(l_.rotacao),
            textNotNull(l_.tipoDatasheet),
            f.perdaColuna,
            f.npshRequerido,
            f.rendimento,
            f.potencia,
            numero(l_.motorRecomendado),
            c_.modelo,
            c_.tamanho,
            f.fatores[0],
            f.fatores[2],
            f.fatores[3],
            f.fatores[4],
            f.fatores[5],
            f.fatores[1],
            f.vazaoCorrigida,
            f.alturaCorrigida,
            f.rotacaoCurva,
            f.amtShutoff,
            f.vazaoMinima,
            l_.linhaBasica ? QStringLiteral("B") : QStringLiteral("A"),
            l_.linhaRefAltern.trimmed().isEmpty() ? 0 : *inteiroDigitado(l_.linhaRefAltern, 0),
            QString::fromLatin1(associacao[l_.tipoAssociacao]),
            numero(l_.qtdAssoc),
            l_.roscada ? QStringLiteral("R") : QStringLiteral("F"),
            textNotNull(textoConstrutivo("SENTIDO_ROTACAO")),
            f.potenciaFinalCurva ? QVariant(*f.potenciaFinalCurva) : QVariant(QMetaType(QMetaType::Double)),
        };
        // The item comes before the version in this column list, unlike in the WHERE clauses and
        // in the POLPA insert, where the version comes first. Both lists have to be changed
        // together when a column is added.
        escreve(QStringLiteral(
                     "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                     "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, PESO_ESPECIFICO, DENSIDADE, "
                     "VISCOSIDADE_UNIDADE, VISCOSIDADE, DATA_LINHA, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, "
                     "PRESSAO_SUCCAO, PRESSAO_DESCARGA, NPSH_DISPONIVEL, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                     "PERDA_COLUNA_CRIVO, NPSH_REQUERIDO, RENDIMENTO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, "
                     "MOTOR_RECOMENDADO, MODELO, TAMANHO, FQ, FH1, FH2, FH3, FH4, FR, QC, HC, ROTACAO_CURVA, AMT_SHUTOFF, "
                     "VAZAO_MINIMA_CONTINUA, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, tipo_associacao, qtd_assoc, "
                     "ROSCADA_FLANGEADA, SENTIDO_ROTACAO, POTENCIA_FINAL_CURVA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 valores);
    }

    // The pump's item code: the first of the size's codes for the combination (none for a
    // combination of the user's own, "99").
    void codigoErp()
    {
        // Kept in a member for the family row written next, so this step has to come before
        // horizontal(), submersivel() and submersa(). Run later, it would leave their code column
        // empty without any error.
        codigoErp_ = codigoBombaCatalogo(db_, c_.modelo, c_.tamanho, l_.combMatlBomba);
    }

    void horizontal()
    {
        // The candidate's two diameters are sorted by size first, because the sheet wants the
        // larger one as the external diameter.
        const DiametrosHorizontal d = diametrosHorizontal(c_.diamInterno, c_.diamExt);
        const MateriaisLinha& m = l_.materiais;
        escreve(QStringLiteral(
                     "INSERT INTO HORIZONTAL (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, MATL_CORPO_HOR, "
                     "MATL_ROTOR_HOR, MATL_ANEL_DESGASTE_CORPO_HOR, MATL_ANEL_DESGASTE_ROTOR_HOR, MATL_EIXO_HOR, "
                     "MATL_LUVA_PROTETORA_EIXO_HOR, FLANGE_SUCCAO_POSICAO_HOR, FLANGE_DESCARGA_POSICAO_HOR, "
                     "FLANGE_SUCCAO_DIAM_HOR, FLANGE_DESCARGA_DIAM_HOR, VEDACAO_GAXETA_HOR, FLANGE_SUCCAO_NORMA_HOR, "
                     "FLANGE_SUCCAO_CLASSE_HOR, FLANGE_DESCARGA_NORMA_HOR, FLANGE_DESCARGA_CLASSE_HOR, COD_SYMIX_HOR, "
                     "ROTOR_DIA_PROJ_EXT_HOR, ROTOR_DIA_PROJ_INT_HOR) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {l_.numero, item_, l_.versao, textNotNull(l_.tipoDatasheet), textNotNull(m.corpo), textNotNull(m.rotor),
                  textNotNull(m.anelCorpo), textNotNull(m.anelRotor), textNotNull(m.eixo), textNotNull(m.luva), textNotNull(l_.succao.posicao),
                  textNotNull(l_.descarga.posicao), textNotNull(l_.succao.diametro), textNotNull(l_.descarga.diametro),
                  vedacaoHorizontal(c_.modelo), textNotNull(l_.succao.norma), textNotNull(l_.succao.classe),
                  textNotNull(l_.descarga.norma), textNotNull(l_.descarga.classe), textNotNull(codigoErp_), d.externo, d.interno});
    }

    void vertical()
    {
        // A candidate without column data starts from a default record, so that the row can still
        // be written. Blank figures are then set to "0" before they are converted.
        hidraulica::Dados_Coluna dc = c_.coluna.value_or(hidraulica::Dados_Coluna{});
        for (QString* s : {&dc.Diametro_Coluna, &dc.Num_Mancais_Coluna, &dc.Comprimento_Crivo, &dc.Num_Variacao,
                           &dc.Compr_Tubo_Superior, &dc.Compr_Total_Haste})
            if (s->trimmed().isEmpty())
                *s = QStringLiteral("0");
        // The total, the part lost in the bearings and the part of the pump itself are worked out
        // together, so that the three power columns of the row agree with each other.
        const PotenciasVertical p = potenciasVertical(c_, l_.pFator);
        const MateriaisLinha& m = l_.materiais;
        // The type is written as a fixed "V", while the horizontal, submersible and borehole rows
        // store the letter as typed. The combination stored is the pump's, not the line's, which
        // LINHA_PROPOSTA already holds.
        escreve(QStringLiteral(
                     "INSERT INTO VERTICAIS (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, COD_COMBINACAO_VER, "
                     "MATL_CORPO_VER, MATL_ROTOR_VER, MATL_EIXO_VER, MATL_LUVA_VER, MATL_ANEL_DESG_CORPO_VER, "
                     "MATL_ANEL_DESG_ROTOR_VER, FLANGE_SUC_DIA_VER, FLANGE_SUC_NORMA_VER, FLANGE_SUC_CLASS_VER, "
                     "FLANGE_SUC_POSICAO_VER, FLANGE_DESC_DIA_VER, FLANGE_DESC_NORMA_VER, FLANGE_DESC_CLASS_VER, "
                     "FLANGE_DESC_POSICAO_VER, ALTURA_MANOM_NOMINAL, POTENCIA_DISSIP_MANCAIS_VER, POTENCIA_ABSORVIDA_TOTAL, "
                     "SUBMERGENCIA_MIN_VER, DIA_ROTOR_PROJ_EXT_VER, DIA_ROTOR_PROJ_VER, DIA_TUBO_COL_VER, "
                     "NUM_MANCAIS_COL_VER, COMPRIM_CRIVO_SUC_VER, COMPRIM_BOMBEADOR_VER, TUBOS_COL_COMPR, "
                     "POTENCIA_ABSORVIDA_BOMBEADOR, NUM_VARIACAO, COLUNA, TUBO_SUP_COMPR_VER, TOTAL_HASTE_COMPR_VER) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?)"),
                 {l_.numero,
                  item_,
                  l_.versao,
                  QStringLiteral("V"),
                  textNotNull(l_.combMatlBomba),
                  textNotNull(m.corpo),
                  textNotNull(m.rotor),
                  textNotNull(m.eixo),
                  textNotNull(m.luva),
                  textNotNull(m.anelCorpo),
                  textNotNull(m.anelRotor),
                  textNotNull(l_.succao.diametro),
                  textNotNull(l_.succao.norma),
                  textNotNull(l_.succao.classe),
                  textNotNull(l_.succao.posicao),
                  textNotNull(l_.descarga.diametro),
                  textNotNull(l_.descarga.norma),
                  textNotNull(l_.descarga.classe),
                  textNotNull(l_.descarga.posicao),
                  numero(l_.altura),
                  finito(p.mancais),
                  finito(p.total),
                  numeroConstrutivo("SUBMERGENCIA_MIN"),
                  c_.diamExt,
                  c_.diamInterno,
                  numero(dc.Diametro_Coluna),
                  numero(dc.Num_Mancais_Coluna),
                  numero(dc.Comprimento_Crivo),
                  numeroConstrutivo("COMPRIM_TOTAL_CON"),
                  textNotNull(dc.Compr_Tubos_Coluna),
                  finito(p.bombeador),
                  numero(dc.Num_Variacao),
                  textNotNull(dc.Tipo_Coluna),
                  numero(dc.Compr_Tubo_Superior),
                  numero(dc.Compr_Total_Haste)});
    }

    // The construction options, on the VERTICAIS row the save writes before them.
    void construcaoVertical()
    {
        // Uses the bare UPDATE and not escreveConstrucaoVertical, which first asks the database
        // whether the row exists. At this point the INSERT of vertical() is merely queued, so that
        // question would be answered with no.
        if (l_.construcao) {
            const db::Pedido p = pedidoConstrucaoVertical(l_.numero, l_.versao, item_, *l_.construcao);
            escreve(p.sql, p.valores);
        }
    }

    void submersivel()
    {
        // The candidate carries the inner diameter; the outer one is interpolated between the two
        // catalogue curves around it. A damaged catalogue value throws here, before anything of
        // the save has been sent.
        const double externoRotor = diametroExternoSubmersivel(db_, c_, l_.frequencia);
        const MateriaisLinha& m = l_.materiais;
        const QString selo = QStringLiteral("SÊLO MECÂNICO");
        // The first nozzle row is the pump's discharge nozzle and the second the outlet bend's; a
        // series whose form shows the second row alone (a package set) has that one discharge
        // nozzle, the pump's, and no bend of its own.
        const bool umBocal = !catalogo::blocoFamilia(l_.tipoDatasheet, c_.modelo).mostraSuccao;
        // With a single nozzle the form's discharge fields describe the pump's nozzle and the
        // bend's columns get empty texts. With two, the form's suction fields hold the pump's
        // nozzle and its discharge fields the bend's.
        const BocalLinha bomba = umBocal ? l_.descarga : l_.succao;
        const BocalLinha curva = umBocal ? BocalLinha{} : l_.descarga;
        escreve(QStringLiteral(
                     "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, MATL_CORPO_SUBVEL, "
                     "VEDACAO_SUPERIOR_SUBVEL, VEDACAO_INFERIOR_SUBVEL, MATL_ROTOR_BOMBA_SUBVEL, "
                     "MATL_ANEL_DESG_CORPO_SUBVEL, MATL_ANEL_DESG_ROTOR_SUBVEL, MATL_EIXO_SUBVEL, "
                     "MATL_LUVA_PROT_EIXO_SUBVEL, FLANGE_BOMBA_DIAM_SUBVEL, FLANGE_BOMBA_NORMA_SUBVEL, "
                     "FLANGE_BOMBA_CLASSE_SUBVEL, FLANGE_BOMBA_POSICAO_SUBVEL, FLANGE_CURVA_DIAM_SUBVEL, "
                     "FLANGE_CURVA_NORMA_SUBVEL, FLANGE_CURVA_CLASSE_SUBVEL, FLANGE_CURVA_POSICAO_SUBVEL, COD_SYMIX_SUBVEL, "
                     "ROTOR_DIA_SUBVEL, ROTOR_PROJETO_SUBVEL) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {l_.numero, item_, l_.versao, textNotNull(l_.tipoDatasheet), textNotNull(m.corpo), selo, selo, textNotNull(m.rotor),
                  textNotNull(m.anelCorpo), textNotNull(m.anelRotor), textNotNull(m.eixo), textNotNull(m.luva), textNotNull(bomba.diametro),
                  textNotNull(bomba.norma), textNotNull(bomba.classe), textNotNull(bomba.posicao), textNotNull(curva.diametro),
                  textNotNull(curva.norma), textNotNull(curva.classe), textNotNull(curva.posicao), textNotNull(codigoErp_),
                  externoRotor, c_.diamInterno});
    }

    void submersa()
    {
        // This family has no wear rings, so the ring fields carry other parts: anelRotor goes to
        // the diffuser column and anelCorpo to the motor body column. The field names alone would
        // suggest a different mapping.
        const MateriaisLinha& m = l_.materiais;
        escreve(QStringLiteral(
                     "INSERT INTO SUBMERSA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, TIPO_DATASHEET, MATL_DIFUSOR_SUBSA, "
                     "MATL_CORPO_BOMBA_SUBSA, MATL_ROTOR_BOMBA_SUBSA, MATL_EIXO_BOMBA_SUBSA, MATL_LUVA_MANCAL_SUBSA, "
                     "MATL_CORPO_MOTOR_SUBSA, COD_SYMIX_BOMBA_SUBSA, DIAM_BOCA_ROSQUEADA_SUBSA, DIAM_MIN_POCO_SUBSA, "
                     "COMPR_TOT_GRUPO_SUBSA, DIAM_ROTOR_PROJETO, DIAM_ROTOR_EXT_SUBSA) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {l_.numero, item_, l_.versao, textNotNull(l_.tipoDatasheet), textNotNull(m.anelRotor), textNotNull(m.corpo),
                  textNotNull(m.rotor), textNotNull(m.eixo), textNotNull(m.luva), textNotNull(m.anelCorpo), textNotNull(codigoErp_),
                  textNotNull(textoConstrutivo("FLANGE_DESCARGA_DN2")), textNotNull(textoConstrutivo("DIAM_MIN_POCO")),
                  numeroConstrutivo("COMPRIM_TOTAL_CON"), c_.diamInterno, c_.diamExt});

        // Motor parts of the material combination of the selection.
        static const std::pair<const char*, const char*> pecas[] = {
            {"BUCHA MANCAL", "MATL_BUCHA_MANCAL_SUBSA"},      {"CAMISA ESTATOR", "MATL_CAMISA_ESTATOR_SUBSA"},
            {"EIXO MOTOR", "MATL_EIXO_MOTOR_SUBSA"},          {"BUCHA M MOTOR", "MATL_BUCHA_MANCAL_MOTOR_SUBSA"},
            {"MANCAL AXIAL", "MATL_MANCAL_AXIAL_MOTOR_SUBSA"},
        };
        // The catalogue's rows are matched to columns first and the updates queued afterwards.
        // Part names outside the list above are ignored, and a part the catalogue lacks leaves its
        // column as the INSERT left it.
        std::vector<std::pair<QString, QString>> motor;
        const db::Leitura materiais = leituraMateriaisMotor();
        for (const QSqlRecord& r : db::leCatalogo(db_, materiais.sql, materiais.valores)) {
            // Part names are compared trimmed and in capitals, so " Eixo Motor" in the catalogue
            // still matches "EIXO MOTOR".
            const QString peca = r.value(0).toString().trimmed().toUpper();
            for (const auto& [nome, col] : pecas)
                if (peca == QString::fromUtf8(nome))
                    motor.emplace_back(QString::fromLatin1(col), r.value(1).toString());
        }
        // These updates depend on the INSERT queued above them and have to stay after it. The
        // column name put into the text comes from the fixed list, never from the catalogue; the
        // material is bound as a value.
        for (const auto& [col, material] : motor)
            escreve(QStringLiteral("UPDATE SUBMERSA SET %1 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                   "LINHA_PROPOSTA = ?")
                        .arg(col),
                    {textNotNull(material), l_.numero, l_.versao, item_});
    }

    void polpa()
    {
        // The materials of every part: those the form shows, else (the selected-pump form shows
        // none for a slurry pump) those the catalogue gives the line's combination, which the
        // slurry data sheet prints.
        using folhas::polpa::Peca;
        // The catalogue's materials come indexed by part, and a part it does not give becomes an
        // empty text.
        const auto catalogo = folhas::polpa::materiaisDaCombinacao(db_, c_.modelo, l_.combMatl);
        std::array<QString, folhas::polpa::kPecas> materiais;
        for (size_t i = 0; i < materiais.size(); ++i)
            materiais[i] = catalogo[i].value_or(QString());
        const MateriaisLinha& m = l_.materiais;
        // A material typed on the form replaces the catalogue's for these four parts alone. A
        // blank field is not taken as a wish to clear the part: the catalogue's material stays.
        for (const auto& [peca, doForm] : {std::pair{Peca::Carcaca, &m.corpo}, std::pair{Peca::Eixo, &m.eixo},
                                           std::pair{Peca::Rotor, &m.rotor}, std::pair{Peca::Luva, &m.luva}})
            if (!doForm->trimmed().isEmpty())
                materiais[static_cast<size_t>(peca)] = *doForm;
        QString colunas;
        // Fourteen fixed values, in the order of the fixed columns of the INSERT below. The mesh
        // columns receive their own labels as text, not measured amounts.
        QVariantList valores{l_.numero, l_.versao, item_, QStringLiteral("L"), QStringLiteral("#20"), QStringLiteral("#35"),
                             QStringLiteral("#48"), QStringLiteral("#100"), QStringLiteral("#200"), QStringLiteral(">#200"),
                             finito(c_.velocidadePeriferica), textNotNull(l_.succao.posicao), textNotNull(l_.descarga.posicao),
                             c_.diamInterno};
        // Columns and values grow in the same loop, which keeps each material under its own column
        // however many parts there are.
        for (size_t i = 0; i < materiais.size(); ++i) {
            colunas += QStringLiteral(", ") + folhas::polpa::colunaMaterial(static_cast<Peca>(i));
            valores << textNotNull(materiais[i]);
        }
        // The first placeholder is written out and the rest are repeated from the number of
        // values. With 14 fixed values and, say, 3 materials, 17 values give one "?" followed by
        // 16 more. Both pieces go into one arg call, so neither is searched for the other's
        // marker.
        escreve(QStringLiteral("INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                                "LB_RET_MALHA_20, LB_RET_MALHA_35, LB_RET_MALHA_48, LB_RET_MALHA_100, LB_RET_MALHA_200, "
                                "LB_RET_MALHA_M200, VELOC_PERIF, FLANGE_SUCCAO_POSICAO_POLP, FLANGE_DESCARGA_POSICAO_POLP, "
                                "ROTOR_DIAMETRO%1) VALUES (?%2)")
                     .arg(colunas, QStringLiteral(", ?").repeated(int(valores.size()) - 1)),
                 valores);
    }

    void perdaCarga()
    {
        // A blank head leaves the stored one untouched instead of setting it to 0, and a database
        // without the table skips this step instead of failing the save.
        if (l_.amtCalculada.trimmed().isEmpty() || !db::tableExists(db_, QStringLiteral("PERDA_CARGA")))
            return;
        // An UPDATE alone: where the item has no head loss row yet, it changes no rows and that is
        // not an error.
        escreve(QStringLiteral("UPDATE PERDA_CARGA SET AMT_CALCULADA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                               "AND LINHA_PROPOSTA = ?"),
                {numero(l_.amtCalculada), l_.numero, l_.versao, item_});
    }

    // The part of the save the statements written from now on belong to.
    void parte(const QString& descricao, const QString& tabela)
    {
        // Has to be called before the step that queues statements, since escreve copies both names
        // into each statement. Otherwise a refusal would be reported under the previous part.
        parte_ = descricao;
        tabela_ = tabela;
    }

private:
    // Nothing is executed here. The statement waits in the list, so code that runs later in the
    // same save cannot read its effect from the database.
    void escreve(const QString& sql, const QVariantList& valores) { escritas_.push_back({{sql, valores}, parte_, tabela_}); }

    bool temColunas(const QString& tabela, const QStringList& colunas) const
    {
        // An empty column list asks for the table alone, which is how the construction read is
        // tested: it selects all columns, and construtivo() checks each name when it is used.
        if (!db::tableExists(db_, tabela))
            return false;
        const QSqlRecord r = db::tableRecord(db_, tabela);
        return std::all_of(colunas.begin(), colunas.end(), [&r](const QString& c) { return r.indexOf(c) >= 0; });
    }

    // One place builds this read for both le() and leConstrutivo(), so the row fetched ahead and
    // the one asked for later have the same text and values.
    db::Leitura leituraConstrutivo() const
    {
        return db::doCatalogo(QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {c_.modelo, c_.tamanho});
    }

    // Result columns are read by position in submersa(): the part's name first, its material
    // second.
    db::Leitura leituraMateriaisMotor() const
    {
        return db::doCatalogo(QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                              {c_.modelo, textNotNull(l_.combMatl)});
    }

    // Results in the order in which le() listed its reads.
    std::vector<db::Linhas> lidas_;
    std::vector<Escrita> escritas_;
    // Labels for the statements queued next, set through parte().
    QString parte_, tabela_;

    QSqlDatabase db_;
    const LinhaSelecao& l_;
    const hidraulica::Candidato& c_;
    int item_;
    // Empty when the catalogue has no row for the size; colunasConstrutivo_ is then filled from
    // the table, so column names can still be checked.
    std::optional<QSqlRecord> construtivo_;
    QSqlRecord colunasConstrutivo_;
    QString codigoErp_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction options of a vertical line

std::optional<ConstrucaoVertical> carregaConstrucaoVertical(const QSqlDatabase& db, const QString& numero,
                                                            const QString& versao, int linha)
{
    // A row whose proposal number is empty counts as no row, so the caller gets nullopt instead of
    // a set of blank options.
    const auto r = db::first(db, QStringLiteral("SELECT * FROM VERTICAIS") + kChaveVerticais, {numero, versao, linha});
    if (!r || db::text(*r, QStringLiteral("NUM_PROPOSTA")).isEmpty())
        return std::nullopt;
    return construcaoDe(*r);
}

namespace {

// The reverse of valoresConstrucao: what one writes the other has to recognise, or options would
// change by being opened and saved.
ConstrucaoVertical construcaoDe(const QSqlRecord& r)
{
    auto t = [&r](const char* nome) { return db::text(r, QLatin1String(nome)); };
    ConstrucaoVertical c;
    c.bombaTipo = t("BOMBA_TIPO_VER");
    c.acionamento = t("ACIONAMENTO_VER");
    c.rotorTipo = t("ROTOR_TIPO_VER");
    c.rotorFluxo = t("ROTOR_FLUXO_VER");
    c.mancColLubrif = t("MANC_COL_LUBRIF_VER");
    c.mancEscoraLubrif = t("MANC_ESCORA_LUBRIF_VER");
    c.mancEscoraRefrig = t("MANC_ESCORA_REFRIG_VER");
    c.eixoAcoplados = t("EIXO_ACOPLADOS_VER");
    c.eixoTubo = t("EIXO_TUBO_VER");
    c.bocaDesc = t("BOCA_DESC_VER");
    c.vedacao = t("VEDACAO_VER");
    c.vedacaoLiquido = t("VEDACAO_LIQUIDO_VER");
    // A connection is ticked by "SIM" or the data sheet's "Sim" (the shared list, first item).
    auto sim = [&t](const char* nome) { return folhas::vertical::listaConexaoConstrucao().indice(t(nome)) == 0; };
    c.manometro = sim("CONEXAO_AUX_VER_MANOMETRO");
    c.dreno = sim("CONEXAO_AUX_VER_DRENO");
    c.agua = sim("CONEXAO_AUX_VER_AGUA");
    c.lubrificacao = sim("CONEXAO_AUX_VER_LUB");
    // Anything but "H", an empty column included, reads as the other sense and is written back as
    // "A" at the next save.
    c.horario = t("SENTIDO_ROTAC_VER") == QLatin1String("H");
    return c;
}

} // namespace

namespace {

// The statement of the line's VERTICAIS row as the construction form reads it: the key and the
// option columns it shows and writes.
db::Pedido leituraConstrucao(const QString& numero, const QString& versao, int linha)
{
    QStringList colunas{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("LINHA_PROPOSTA")};
    for (const char* col : kColunasConstrucao)
        colunas << QString::fromLatin1(col);
    return {QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM VERTICAIS") +
                kChaveVerticais,
            {numero, versao, linha}};
}

// The columns that identify the row for db::leRegistro. They have to be among those
// leituraConstrucao selects, which puts them first.
const QStringList& chaveConstrucao()
{
    static const QStringList c{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                               QStringLiteral("LINHA_PROPOSTA")};
    return c;
}

} // namespace

ConstrucaoLida leConstrucaoVertical(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha)
{
    ConstrucaoLida r;
    // The options are filled from the same record that gives the snapshot, so what the form shows
    // and what the later save compares against come from one read.
    r.lido = db::leRegistro(db, leituraConstrucao(numero, versao, linha), chaveConstrucao(),
                            [&](const QSqlRecord& rec) { r.construcao = construcaoDe(rec); });
    return r;
}

db::RegistroLido gravaConstrucaoVertical(const QSqlDatabase& db, const Autor& autor, const QString& numero,
                                         const QString& versao, int linha, const ConstrucaoVertical& c,
                                         const db::RegistroLido& lido)
{
    // Rights, comparison, write and re-read share one transaction. An exception in any of them
    // leaves before the commit, and the stored options stay as they were.
    db::Transaction t(db);
    exigeAlteracao(db, autor, numero, versao);
    // The row as the form read it, unless another save changed it since (locked until the end).
    const db::Pedido leitura = leituraConstrucao(numero, versao, linha);
    // Compares with the same statement the form was filled from. A column outside
    // kColunasConstrucao and the key can change in between without refusing this save, since the
    // save does not write it either.
    db::exigeRegistro(db, lido, leitura, Mensagem("os dados construtivos do item %1").arg(linha));
    escreveConstrucaoVertical(db, numero, versao, linha, c);
    // Read again after the write and before the commit, so the form gets the row as it is now
    // stored and can save a second time without being refused for its own change.
    db::RegistroLido gravado = db::leRegistro(db, leitura, chaveConstrucao());
    t.commit();
    return gravado;
}

namespace {

db::Pedido pedidoConstrucaoVertical(const QString& numero, const QString& versao, int linha, const ConstrucaoVertical& c)
{
    // Also covers the INSERT of escreveConstrucaoVertical, which builds this statement first even
    // when it ends up not using it.
    if (const auto f = validaConstrucao(c))
        throw db::DbError(f->mensagem());
    // The seventeen option values come first and the three key values after them, following the
    // order of the placeholders: the SET list, then the WHERE clause.
    QVariantList valores = valoresConstrucao(c);
    QStringList atribuicoes;
    for (const char* col : kColunasConstrucao)
        atribuicoes << QString::fromLatin1(col) + QStringLiteral(" = ?");
    valores << numero << versao << linha;
    return {QStringLiteral("UPDATE VERTICAIS SET ") + atribuicoes.join(QStringLiteral(", ")) + kChaveVerticais, valores};
}

void escreveConstrucaoVertical(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                               const ConstrucaoVertical& c)
{
    // Options refused are refused before anything is read.
    const db::Pedido atualiza = pedidoConstrucaoVertical(numero, versao, linha, c);
    // The row may not exist yet when the options are saved from their own form, so its presence
    // decides between UPDATE and INSERT. The caller's transaction keeps this question and the
    // write together.
    const bool existe =
        db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM VERTICAIS") + kChaveVerticais, {numero, versao, linha}).toInt() >
        0;
    if (existe) {
        db::exec(db, atualiza.sql, atualiza.valores);
        return;
    }
    QStringList colunas;
    for (const char* col : kColunasConstrucao)
        colunas << QString::fromLatin1(col);
    // Three key values, the type "V" and the seventeen options make 21 values, and the
    // placeholders are counted from them. The other columns of the row are not named and take
    // whatever the table gives by default.
    const QVariantList valores = QVariantList{numero, versao, linha, QStringLiteral("V")} + valoresConstrucao(c);
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    db::exec(db,
             QStringLiteral("INSERT INTO VERTICAIS (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ") +
                 colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                 QStringLiteral(")"),
             valores);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The line save

QString FalhaLinha::mensagem(const std::function<QString(const QString&)>& traduz) const
{
    // Without a translating function the texts are used as they stand.
    auto t = [&traduz](const QString& s) { return traduz ? traduz(s) : s; };
    // The pattern is translated with its markers still in place, because the translation is looked
    // up by the whole sentence. Each arg then fills the lowest marker left, so the arguments have
    // to be listed in the order %1, %2. They are translated too, which lets a caption such as
    // "Vazão" follow the language.
    QString m = t(modelo);
    for (const QString& a : argumentos)
        m = m.arg(t(a));
    // The database's own text is added after a blank line and is not translated.
    if (!detalhe.isEmpty())
        m += QStringLiteral("\n\n") + detalhe;
    return m;
}

// Lets a form report a refusal before saving, with the same checks as the save. It holds no
// transaction, so another user may take the item afterwards; gravaLinhaSelecao therefore repeats
// the checks and does not rely on this call.
std::optional<FalhaLinha> validaLinhaSelecao(const QSqlDatabase& db, const LinhaSelecao& l)
{
    if (auto f = validaValores(l))
        return f;
    try {
        return validaProposta(db, l, *inteiroDigitado(l.item, 1));
    } catch (const db::DbError& e) {
        return falhaBanco(QStringLiteral("leitura da proposta"), QStringLiteral("PROPOSTA"), e);
    }
}

// Returns nullopt when the line is saved and otherwise the reason, with nothing written. The parts
// run in a fixed order because later ones use what earlier ones loaded, and because updates of a
// row have to follow its INSERT.
std::optional<FalhaLinha> gravaLinhaSelecao(const QSqlDatabase& db, const LinhaSelecao& l)
{
    if (auto f = validaValores(l))
        return f;
    const int item = *inteiroDigitado(l.item, 1);

    // Held in an optional so that a failure to start can be caught and reported while the object
    // still lives to the end of the function. Each return before the commit destroys it
    // uncommitted.
    std::optional<db::Transaction> transacao;
    try {
        transacao.emplace(db);
    } catch (const db::DbError& e) {
        return falhaBanco(QStringLiteral("início da transação"), QStringLiteral("LINHA_PROPOSTA"), e);
    }

    Gravador g(db, l, item);
    // Runs one part of the save; a refused statement stops the save and rolls everything back.
    auto parte = [](const QString& descricao, const QString& tabela, auto&& passo) -> std::optional<FalhaLinha> {
        // The narrower errors are caught before the general ones, because each carries a finished
        // sentence for the user. A DbError clause placed first would take over any of them that
        // derives from it and add a part and table that say nothing about the cause.
        try {
            passo();
        } catch (const db::DataError& e) {
            // A catalogue column missing in this database, or a damaged stored value.
            return FalhaLinha{e.aviso().modelo(), e.aviso().valores(), {}};
        } catch (const StatusDesatualizado& e) {
            // The totals refuse the line: the proposal's status has to be updated first.
            return FalhaLinha{e.aviso().modelo(), e.aviso().valores(), {}};
        } catch (const db::DbError& e) {
            return falhaBanco(descricao, tabela, e);
        } catch (const std::exception& e) {
            return falhaBanco(descricao, tabela, QString::fromLocal8Bit(e.what()));
        }
        return std::nullopt;
    };

    // A "v" typed in lower case is handled as "V". The family rows for "H", "B" and "S" still
    // store the text as it was typed.
    const QString familia = l.tipoDatasheet.trimmed().toUpper();
    // What the save reads, in one round trip with the transaction's start; then its checks.
    std::optional<FalhaLinha> f;
    if ((f = parte(QStringLiteral("leitura da proposta"), QStringLiteral("PROPOSTA"), [&] { g.le(familia); })))
        return f;
    // Made inside the transaction and before any statement is built, from the rows just read, so a
    // refusal costs no further reads.
    if ((f = g.confere()))
        return f;

    // A blank or unknown letter gives an empty pair, and the steps below take that as a line
    // without a family row: LINHA_PROPOSTA and the proposal are written, the family tables are
    // not.
    const std::pair<QString, QString> tabelaFamilia = [&familia]() -> std::pair<QString, QString> {
        if (familia == QLatin1String("H"))
            return {QStringLiteral("folha de dados da bomba horizontal"), QStringLiteral("HORIZONTAL")};
        if (familia == QLatin1String("V"))
            return {QStringLiteral("folha de dados da bomba vertical"), QStringLiteral("VERTICAIS")};
        if (familia == QLatin1String("B"))
            return {QStringLiteral("folha de dados da bomba submersível"), QStringLiteral("SUBMERSIVEL")};
        if (familia == QLatin1String("S"))
            return {QStringLiteral("folha de dados da bomba submersa"), QStringLiteral("SUBMERSA")};
        if (familia == QLatin1String("L"))
            return {QStringLiteral("folha de dados da bomba de polpa"), QStringLiteral("POLPA")};
        return {};
    }();

    // Every statement of the save, each with its part, built from what was read; a part that cannot
    // be built (a damaged catalogue value, options refused) stops the save before anything is sent.
    auto escrita = [&](const QString& descricao, const QString& tabela, auto&& passo) {
        // The label is set both on the writer, for a statement refused later when the batch is
        // sent, and in the call to parte, for an error while the statements are being built.
        g.parte(descricao, tabela);
        return parte(descricao, tabela, passo);
    };
    if ((f = escrita(QStringLiteral("padrão unitário da proposta"), QStringLiteral("PROPOSTA"), [&] { g.padraoUnitario(); })))
        return f;
    if ((f = escrita(QStringLiteral("quantidade de ítens da proposta"), QStringLiteral("PROPOSTA"), [&] { g.quantidadeItens(); })))
        return f;
    if ((f = escrita(QStringLiteral("leitura dos dados construtivos do tamanho"), QStringLiteral("CONSTRUTIVOS"),
                     [&] { g.leConstrutivo(); })))
        return f;
    if ((f = escrita(QStringLiteral("linha da proposta"), QStringLiteral("LINHA_PROPOSTA"), [&] { g.linha(); })))
        return f;
    // The code is also looked up for a vertical line, although its row does not store it, so a
    // database without the columns of BOMBA_SYMIX stops that save as well.
    if (!tabelaFamilia.second.isEmpty() && familia != QLatin1String("L"))
        if ((f = escrita(QStringLiteral("código ERP da bomba"), QStringLiteral("BOMBA_SYMIX"), [&] { g.codigoErp(); })))
            return f;
    if (!tabelaFamilia.second.isEmpty()) {
        f = escrita(tabelaFamilia.first, tabelaFamilia.second, [&] {
            if (familia == QLatin1String("H"))
                g.horizontal();
            else if (familia == QLatin1String("V"))
                g.vertical();
            else if (familia == QLatin1String("B"))
                g.submersivel();
            else if (familia == QLatin1String("S"))
                g.submersa();
            else
                g.polpa();
        });
        if (f)
            return f;
    }
    // Comes after the family step because it updates the row that step inserts.
    if (familia == QLatin1String("V"))
        if ((f = escrita(QStringLiteral("dados construtivos da bomba vertical"), QStringLiteral("VERTICAIS"),
                         [&] { g.construcaoVertical(); })))
            return f;
    if ((f = escrita(QStringLiteral("altura manométrica total calculada"), QStringLiteral("PERDA_CARGA"),
                     [&] { g.perdaCarga(); })))
        return f;

    // The statements in one round trip with the reads the proposal's totals are made from, the
    // totals in a second, the commit.
    const QString totais = QStringLiteral("totais da proposta");
    const std::vector<Escrita>& escritas = g.escritas();
    QList<db::Pedido> pedidos;
    for (const Escrita& e : escritas)
        pedidos << e.pedido;
    // Marks where the save's own statements end in the batch. A horizontal line that fits the item
    // count and has no calculated head queues three statements, so this is 3 and the two results
    // for the totals are at 3 and 4.
    const qsizetype deTotais = pedidos.size();
    pedidos << pedidosDosTotais(l.numero, l.versao);
    // Stays at -1 when the failure belongs to no single statement. Such a failure, like one in a
    // read for the totals, is reported under the totals and not under a part of the line.
    qsizetype falhou = -1;
    std::vector<QSqlQuery> q;
    try {
        // The reads for the totals stand after the INSERT in the same batch, so they already see
        // the new line.
        q = db::execJuntos(db, pedidos, &falhou);
    } catch (const db::DbError& e) {
        if (falhou >= 0 && falhou < deTotais)
            return falhaBanco(escritas[size_t(falhou)].parte, escritas[size_t(falhou)].tabela, e);
        return falhaBanco(totais, QStringLiteral("PROPOSTA"), e);
    }
    if ((f = parte(totais, QStringLiteral("PROPOSTA"), [&] {
             // May refuse because the proposal's status has to be updated first. By then the line
             // has been inserted, but inside the open transaction, so the refusal takes it back as
             // well.
             const db::Pedido t = totaisDaProposta(l.numero, l.versao, q[size_t(deTotais)], q[size_t(deTotais) + 1]);
             db::exec(db, t.sql, t.valores);
         })))
        return f;
    // Goes through parte like the other steps, since a commit can fail too and the user has to be
    // told that the line was not saved.
    if ((f = parte(QStringLiteral("conclusão da transação"), QStringLiteral("LINHA_PROPOSTA"),
                   [&] { transacao->commit(); })))
        return f;
    return std::nullopt;
}

db::Leitura leituraCodigoBomba(const QString& modelo, const QString& tamanho, const QString& comb)
{
    // The ORDER BY makes the choice repeatable: where a combination has several codes, the lowest
    // one in the database's order is used at every save.
    return db::doCatalogo(QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? "
                                         "AND COMB_MATL = ? ORDER BY COD_SYMIX_BOMBA"),
                          {modelo, tamanho, db::textNotNull(comb)});
}

QString codigoBombaCatalogo(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& comb)
{
    // A catalogue without one of these columns is an error with its name, while a combination that
    // simply has no code gives an empty text below.
    db::requireColumns(db, QStringLiteral("BOMBA_SYMIX"),
                       {QStringLiteral("MODELO"), QStringLiteral("TAMANHO"), QStringLiteral("COMB_MATL"),
                        QStringLiteral("COD_SYMIX_BOMBA")});
    const db::Leitura l = leituraCodigoBomba(modelo, tamanho, comb);
    const db::Linhas r = db::leCatalogo(db, l.sql, l.valores);
    return r.empty() ? QString() : db::text(r.front(), QStringLiteral("COD_SYMIX_BOMBA")).trimmed();
}

QString proximoItemLivre(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // The header and the lines in one round trip.
    const catalogo::CabecalhoELinhas c = catalogo::leCabecalhoELinhas(db, numero, versao);
    // The rule itself is in the overload that takes data already read, so a caller holding the
    // header and the lines can use it without another read.
    return proximoItemLivre(c.cabecalho, c.linhas, numero, versao);
}

QString proximoItemLivre(const catalogo::CabecalhoProposta& cabecalho, const QList<int>& linhas, const QString& numero,
                         const QString& versao)
{
    const QStringList livres =
        catalogo::itensSemLinha(cabecalho, cabecalho.itensDanificados.isEmpty() ? linhas : QList<int>{}, numero, versao);
    // The first item the catalogue offers as free wins over adding one at the end.
    if (!livres.isEmpty())
        return livres.front();
    const int maior = linhas.isEmpty() ? 0 : *std::max_element(linhas.begin(), linhas.end());
    return QString::number(maior + 1);
}

// ---------------------------------------------------------------------------------------------
// Rules of the family rows

QString vedacaoHorizontal(const QString& modelo)
{
    const QString m = modelo.trimmed().toUpper();
    // The first name has to match whole, the second just by its first nine letters. "Torvegolt
    // 200" gives "M", while "OXRAGOLT 50" falls through to "G", as other models do.
    if (m == QLatin1String("OXRAGOLT") || m.left(9) == QLatin1String("TORVEGOLT"))
        return QStringLiteral("M");
    return QStringLiteral("G");
}

DiametrosHorizontal diametrosHorizontal(int diamInterno, int diamExterno)
{
    // The larger value goes first whichever argument it came in: 300 and 320 give 320 and 300, and
    // 320 with an outer diameter of 0 gives 320 and 0.
    if (diamExterno > diamInterno)
        return {diamExterno, diamInterno};
    return {diamInterno, diamExterno};
}

double diametroExternoSubmersivel(int interno, int internoMaior, int internoMenor, int externoMaior, int externoMenor)
{
    // Equal inner diameters would make the division below one by zero. With equal outer diameters
    // there is nothing to interpolate, and both cases take the larger curve's value.
    if (internoMaior == internoMenor || externoMaior == externoMenor)
        return externoMaior;
    // A straight line between the two curves. For an inner diameter of 190 between 200 and 160,
    // with outer diameters of 210 and 180, it gives 210 - 10 / 40 * 30 = 202.5. The cast is needed
    // because 10 / 40 in whole numbers would be 0.
    return externoMaior - static_cast<double>(internoMaior - interno) / (internoMaior - internoMenor) *
                              (externoMaior - externoMenor);
}

db::Leitura leituraDiametroExterno(const hidraulica::Candidato& c, int frequencia, int interno)
{
    // The speed is the candidate's, and the frequency is passed in because the candidate may not
    // carry one. Callers settle that before the call.
    return db::doCatalogo(QStringLiteral("SELECT DIAM_ROTOR_EXTERNO_CUR_BOM FROM CURVA_BOMBA WHERE MODELO = ? AND TAMANHO = ? "
                                         "AND ROTACAO = ? AND DIAM_ROTOR_INTERNO = ? AND FREQ = ?"),
                          {c.modelo, c.tamanho, c.rotacao, interno, frequencia});
}

double diametroExternoSubmersivel(const QSqlDatabase& db, const hidraulica::Candidato& c, int frequencia)
{
    const int freq = c.freq != 0 ? c.freq : frequencia;
    auto externo = [&](int interno) {
        const db::Leitura l = leituraDiametroExterno(c, freq, interno);
        const QVariant v = db::escalarDoCatalogo(db, l.sql, l.valores);
        const QString linha = QStringLiteral("%1 / %2 / %3").arg(c.modelo, c.tamanho).arg(interno);
        // Decimals are cut, not rounded, so a stored 209.7 counts as 209. A curve without a value
        // gives 0; when both curves lack one, the two outer diameters are equal and the result is
        // 0.
        const double d = std::trunc(
            db::finiteNumber(v, QStringLiteral("CURVA_BOMBA"), QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"), linha).value_or(0.0));
        // Tested before the cast, since converting a double outside the range of int is undefined
        // behaviour. The value is reported as damaged with its table, column and row.
        if (d < 0 || d > std::numeric_limits<int>::max())
            throw db::DataError::badValue(QStringLiteral("CURVA_BOMBA"), QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"),
                                          v.toString(), linha);
        return static_cast<int>(d);
    };
    return finito(diametroExternoSubmersivel(c.diamInterno, c.rpMaior, c.rpMenor, externo(c.rpMaior), externo(c.rpMenor)));
}

PotenciasVertical potenciasVertical(const hidraulica::Candidato& c, double pFator)
{
    PotenciasVertical p;
    // The total is taken as it stands, while the bearing loss is converted by `pFator` first.
    // Subtracting before that conversion would mix two units.
    p.total = finito(c.potencia);
    p.mancais = finito(daBase(c.potenciaDissipMancais, pFator));
    // Derived by subtraction so that the parts add up to the total: 50 in all with 2 in the
    // bearings leaves 48 for the pump.
    p.bombeador = p.total - p.mancais;
    return p;
}

FigurasLinha figurasLinha(const hidraulica::Candidato& c, const std::array<double, 6>& fatoresViscosidade,
                          double vazaoCorrigida, double vazaoMinimaTamanho, double qFator, double hFator)
{
    FigurasLinha f;
    // A vertical pump's losses beyond the duty head, its own loss once: the duty head plus them is
    // the head it delivers (hidraulica::alturaEntregue).
    f.perdaColuna = c.coluna ? finito(c.perdaSobreServico) : 0.0;
    f.npshRequerido = finito(c.npsh);
    f.rendimento = finito(c.rendimento);
    // The absorbed power the selection worked out for the accepted size, to the hundredth as its
    // candidate list shows it, whatever decimals a form shows of it.
    f.potencia = finito(std::round(c.potencia * 100.0) / 100.0);
    // A borehole size's power at the end of its curve, in the power unit of the standard as the
    // absorbed power beside it; none for a size the rule does not fit.
    if (c.potenciaFinalCurva > 0 && std::isfinite(c.potenciaFinalCurva))
        f.potenciaFinalCurva = std::round(c.potenciaFinalCurva * 100.0) / 100.0;
    // The indexes are kept as they come; linha() matches them to the FQ, FR and FH columns.
    for (size_t i = 0; i < f.fatores.size(); ++i)
        f.fatores[i] = finito(fatoresViscosidade[i]);
    f.vazaoCorrigida = finito(vazaoCorrigida);
    f.alturaCorrigida = finito(c.alturaCorrigida);
    f.rotacaoCurva = c.rotacao;
    // A factor of zero or below is replaced by 1, so the figure stays in the unit it came in
    // instead of being converted by a useless factor.
    const double q = qFator > 0 ? qFator : 1.0;
    const double h = hFator > 0 ? hFator : 1.0;
    f.amtShutoff = finito(daBase(c.amtShutoff, h));
    // The candidate's value acts as a percentage of the size's minimum flow: 200 at 30 gives 60,
    // which is then converted to the standard's unit. A size without a construction row comes in
    // as 0 and stays 0.
    f.vazaoMinima = finito(daBase(vazaoMinimaTamanho * c.vazaoMinContinua / 100.0, q));
    return f;
}

} // namespace vortiga::propostas
