// Reads and rules shared by the manual-line families.
#include "manual/Comum.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "pricing/PrecoLinha.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QSqlField>

#include <algorithm>

namespace vortiga::manual {

// Reads a stored proposal line and the catalogue rows behind it, and turns them into an editor's
// texts and lists and the values of its price sheet. Display fields pass through campo(), which
// shows whatever text is stored. Prices, quantities and the rounding value pass through
// numeroGuardado(), which throws db::DataError on text it cannot read as a number. In a pump
// editor order matters: listasBomba() fills the lists, carregaDuty() accepts a combination only if
// it is among them, and precoBomba() then prices the combination shown.
const QString kOndeChave = QStringLiteral(" WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?");

// The values stand in the order of the placeholders in kOndeChave. A query with further conditions
// appends its values after these three, as familiaGravada() does.
QVariantList chave(const CabecalhoLinha& c)
{
    return {c.numero, c.versao, c.linha};
}

namespace {

// Keeps the order in which the rows arrive and compares the texts exactly, so two spellings that
// differ only in case stay as two entries. A NULL would become an empty entry, which is why the
// callers exclude NULL in their SQL.
QStringList distintos(const QSqlDatabase& db, const QString& sql, const QVariantList& v)
{
    QSqlQuery q = db::exec(db, sql, v);
    QStringList r;
    while (q.next()) {
        const QString t = q.value(0).toString();
        if (!r.contains(t))
            r << t;
    }
    return r;
}

// NULL, blank text and a column absent from the record all count as 0. Only text that is present
// but unreadable throws, with `linha` telling the user which row to look for.
Decimal numeroGuardado(const QSqlRecord& r, const QString& tabela, const QString& coluna, const QString& linha)
{
    const QVariant v = r.value(coluna);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return Decimal();
    bool ok = false;
    const double d = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    std::optional<Decimal> dec = ok ? Decimal::deDouble(d) : std::nullopt;
    if (!dec)
        throw db::DataError::badValue(tabela, coluna, v.toString(), linha);
    return *dec;
}

} // namespace

QString campo(const QSqlRecord& r, const QString& coluna)
{
    const QVariant v = r.value(coluna);
    if (v.isNull())
        return {};
    // Only floating-point columns are formatted for the interface language. Integers and text keep
    // their plain toString() form, untrimmed, so callers that compare codes trim them first where
    // padding matters.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // As the user types it, in the interface language's number format ("12,5"; "12.5" in
        // English), as every field shows a stored number.
        return numero::mostra(v.toDouble());
    }
    return v.toString();
}

// A missing row reads like a row of NULLs, so a loader can run unchanged for a line without stored
// data and its fields are emptied instead of keeping earlier contents.
QString campo(const std::optional<QSqlRecord>& r, const QString& coluna)
{
    return r ? campo(*r, coluna) : QString();
}

// The specific weight's caption does not come from the row, so it is set even when the unit
// standard has none. Labels not named in `rotulos` are left alone.
void rotulosUnidades(const QSqlDatabase& db, EstadoLinha& e, const std::vector<std::pair<QString, QString>>& rotulos)
{
    const std::optional<QSqlRecord> r = linhaPadraoUnitario(db, e.cab.padraoUnitario);
    // The specific weight is typed in the unit it is stored in, whatever the standard.
    for (const auto& [rotulo, coluna] : rotulos)
        e.textos[rotulo] = coluna == QLatin1String("PE_ORIGEM") ? QString::fromUtf8(kUnidadePesoEspecifico) : campo(r, coluna);
}

QStringList liquidos(const QSqlDatabase& db)
{
    return distintos(db, QStringLiteral("SELECT DISTINCT DESC_LIQUIDO_PORT FROM LIQUIDO WHERE DESC_LIQUIDO_PORT IS NOT NULL"),
                     {});
}

QStringList combinacoes(const QSqlDatabase& db, const QString& modelo)
{
    return distintos(db, QStringLiteral("SELECT DISTINCT COMB_MATL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL IS NOT NULL"),
                     {modelo});
}

// Head and NPSH share H_ORIGEM, and the two power labels share P_ORIGEM, so one change in the
// standard moves both captions of a pair. The table is built on first use and the returned
// reference stays valid afterwards.
const std::vector<std::pair<QString, QString>>& rotulosBomba()
{
    static const std::vector<std::pair<QString, QString>> r{
        {QStringLiteral("lblQ1"), QStringLiteral("Q_ORIGEM")},  {QStringLiteral("lblH1"), QStringLiteral("H_ORIGEM")},
        {QStringLiteral("lblH2"), QStringLiteral("H_ORIGEM")},
        {QStringLiteral("lblPE1"), QStringLiteral("PE_ORIGEM")}, {QStringLiteral("lblP1"), QStringLiteral("P_ORIGEM")},
        {QStringLiteral("lblP2"), QStringLiteral("P_ORIGEM")},
    };
    return r;
}

void listasBomba(const QSqlDatabase& db, EstadoLinha& e)
{
    e.listas[QStringLiteral("cbLiquido_Bombear")] = liquidos(db);
    e.listas[QStringLiteral("cbComb_Matls")] = combinacoes(db, e.cab.modelo);
}

std::vector<std::pair<QString, QString>> materiais(const QSqlDatabase& db, const QString& modelo,
                                                   const QString& combinacao)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME_PECA, NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ?"),
                           {modelo, combinacao});
    std::vector<std::pair<QString, QString>> r;
    while (q.next())
        r.emplace_back(q.value(0).toString(), q.value(1).toString());
    return r;
}

std::optional<QSqlRecord> construtivos(const QSqlDatabase& db, const QString& modelo, const QString& tamanho)
{
    return db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"), {modelo, tamanho});
}

// Every field is written even without a construction row, which clears what a previously chosen
// size had shown.
void construtivosFixos(EstadoLinha& e, const std::optional<QSqlRecord>& construcao)
{
    const CampoDaLinha campos[] = {
        {"eCarcaca_Tipo", "CARCACA_TIPO"},         {"eCarcaca_Montagem", "CARCACA_MONTAGEM"},
        {"eRotor_Tipo_Con", "ROTOR_TIPO_CON"},     {"eRotor_Entrada", "ROTOR_ENTRADA"},
        {"eRotor_Montagem", "ROTOR_MONTAGEM"},     {"eMancais_Tipo", "MANCAIS_TIPO"},
        {"eMancais_Lubrificacao", "MANCAIS_LUBRIFICACAO"}, {"eNum_Estagios_Con", "NUM_ESTAGIOS_CON"},
    };
    for (const CampoDaLinha& c : campos)
        e.textos[QLatin1String(c.campo)] = campo(construcao, QLatin1String(c.coluna));
    // The code is matched exactly, without trimming or case folding: "H" and "A" give a text,
    // while "h" or NULL gives an empty field.
    const QString sentido = campo(construcao, QStringLiteral("SENTIDO_ROTACAO"));
    if (sentido == QLatin1String("H"))
        e.textos[QStringLiteral("eSentido_Rotacao")] = QStringLiteral("HORÁRIO");
    else if (sentido == QLatin1String("A"))
        e.textos[QStringLiteral("eSentido_Rotacao")] = QStringLiteral("ANTI-HORÁRIO");
    else
        e.textos[QStringLiteral("eSentido_Rotacao")] = QString();
}

void carregaDuty(EstadoLinha& e, const std::optional<QSqlRecord>& linha, std::initializer_list<CampoDaLinha> mais)
{
    e.textos[QStringLiteral("cbLiquido_Bombear")] = campo(linha, QStringLiteral("LIQUIDO_BOMBEAR"));
    const QString comb = campo(linha, QStringLiteral("COMB_MATLS"));
    // A combination the model's list no longer offers is left blank, so the combo never holds a
    // value outside its list. This also happens if the list has not been filled yet. The liquid
    // above gets no such check.
    e.textos[QStringLiteral("cbComb_Matls")] = e.listas.value(QStringLiteral("cbComb_Matls")).contains(comb) ? comb : QString();
    const CampoDaLinha duty[] = {
        {"eVazao_Nominal", "VAZAO_NOMINAL"},
        {"eAltura_Manometrica_Total", "ALTURA_MANOMETRICA_TOTAL"},
        {"eTemperatura_Operacao", "TEMPERATURA_OPERACAO"},
        {"ePeso_Especifico", "PESO_ESPECIFICO"},
        {"eRotacao_Nominal", "ROTACAO_NOMINAL"},
        {"eViscosidade", "VISCOSIDADE"},
        {"eMotor_Recomendado", "MOTOR_RECOMENDADO"},
        {"eObs1", "OBS1"},
    };
    for (const CampoDaLinha& c : duty)
        e.textos[QLatin1String(c.campo)] = campo(linha, QLatin1String(c.coluna));
    // These come last, so a field named both here and in the common table ends with the column
    // given in `mais`.
    for (const CampoDaLinha& c : mais)
        e.textos[QLatin1String(c.campo)] = campo(linha, QLatin1String(c.coluna));
}

std::optional<QSqlRecord> linhaGravada(const QSqlDatabase& db, const CabecalhoLinha& c)
{
    return db::first(db, QStringLiteral("SELECT * FROM LINHA_PROPOSTA") + kOndeChave, chave(c));
}

std::optional<QSqlRecord> familiaGravada(const QSqlDatabase& db, const CabecalhoLinha& c, const QString& tabela)
{
    QVariantList v = chave(c);
    // A table name cannot be a bound value, so `tabela` enters the SQL text as it is and must be a
    // fixed name from the code.
    QString sql = QStringLiteral("SELECT * FROM ") + tabela + kOndeChave;
    if (!c.tipoDatasheet.isEmpty()) {
        sql += QStringLiteral(" AND TIPO_DATASHEET = ?");
        v << c.tipoDatasheet;
    }
    return db::first(db, sql, v);
}

std::vector<QSqlRecord> escopoGravado(const QSqlDatabase& db, const CabecalhoLinha& c)
{
    // Sorting by kind in byte order gives the rows a repeatable order whatever the database would
    // return by itself.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave + QStringLiteral(" ORDER BY ") +
                               db::ordemBytes(db, QStringLiteral("ACESSORIO_PARA_BOMBA")),
                           chave(c));
    std::vector<QSqlRecord> r;
    while (q.next())
        r.push_back(q.record());
    // A kind stored under the line's letter and another (a row left from what the line was before)
    // shows the line's own: the load applies the rows in order, the later winning.
    std::stable_partition(r.begin(), r.end(), [&c](const QSqlRecord& x) {
        // Rows for which this is true move to the front. For a line of letter "E", rows stored as
        // E, D come out as D, E, so the E row is applied last. The stable form keeps the byte
        // order inside each group.
        return campo(x, QStringLiteral("TIPO_DATASHEET")).trimmed() != c.tipoDatasheet;
    });
    return r;
}

bool mantemSeuTipo(const QString& tipoSelecao)
{
    const QString t = tipoSelecao.trimmed();
    return t == QLatin1String("A") || t == QLatin1String("M");
}

// Both conditions must hold: a line stored as "M" under letter "D" keeps its kind when saved under
// "D" but not under "E". An absent row gives false.
bool mantemSeuTipo(const std::optional<QSqlRecord>& linha, const QString& letra)
{
    return linha && mantemSeuTipo(campo(*linha, QStringLiteral("TIPO_SELECAO"))) &&
           campo(*linha, QStringLiteral("TIPO_DATASHEET")).trimmed() == letra.trimmed();
}

void encargosDaProposta(const QSqlDatabase& db, const CabecalhoLinha& c, PlanilhaManual& p)
{
    // The charges every screen and page prices the line with: its own when its last save kept them,
    // else the proposal's (the defaults when the proposal has none set).
    const precos::EncargosLinha e = precos::leEncargosDaLinha(db, c.numero, c.versao, c.linha);
    // A new line is not looked up, so it falls to the editor's pricing rule below. For a stored
    // line the rule follows its kind: "A" or "M" with an unchanged letter takes the build-up
    // sheet's, "S" the editor's.
    const std::optional<QSqlRecord> linha = c.linhaExiste ? linhaGravada(db, c) : std::nullopt;
    p.regra = mantemSeuTipo(linha, c.tipoDatasheet) ? precos::RegraPreco::Planilha : precos::RegraPreco::Editor;
    p.familia = c.tipoDatasheet;
    using precos::Encargo;
    const auto k = [&e](Encargo x) { return e.percentuais[std::size_t(x)]; };
    // The charges are filled by position, so this order has to match the member order of the
    // sheet's charges.
    p.encargos = {k(Encargo::Embalagem), k(Encargo::Frete), k(Encargo::EncargosFinanceiros), k(Encargo::Comissao),
                  k(Encargo::Outros)};
}

Decimal arredondamentoGravado(const QSqlRecord& linha, const CabecalhoLinha& c)
{
    return numeroGuardado(linha, QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("VALOR_ARREDONDAMENTO"),
                          QStringLiteral("%1/%2 item %3").arg(c.numero, c.versao).arg(c.linha));
}

// An index outside the sheet is ignored. The four columns are assigned one after another, so when
// a later one throws, the earlier ones have already been replaced. Description, kind and catalogue
// price are not touched.
void itemDoEscopo(const QSqlRecord& aces, PlanilhaManual& p, int item)
{
    if (item < 0 || item >= p.n())
        return;
    const QString nome = QStringLiteral("%1/%2 item %3 %4")
                             .arg(campo(aces, QStringLiteral("NUM_PROPOSTA")), campo(aces, QStringLiteral("VERSAO_PROPOSTA")),
                                  campo(aces, QStringLiteral("LINHA_PROPOSTA")), campo(aces, QStringLiteral("ACESSORIO_PARA_BOMBA")));
    const QString t = QStringLiteral("ACESSORIO_LIN_PROPOSTA");
    ItemManual& i = p.itens[std::size_t(item)];
    i.quantidade = numeroGuardado(aces, t, QStringLiteral("QUANTIDADE"), nome);
    i.valor = numeroGuardado(aces, t, QStringLiteral("VALOR_UNITARIO"), nome);
    i.fator = numeroGuardado(aces, t, QStringLiteral("FATOR"), nome);
    i.desconto = numeroGuardado(aces, t, QStringLiteral("PERC_DESCONTO"), nome);
}

void aplicaPlano(PlanilhaManual& p, const std::vector<LinhaPlano>& linhas, const QString& qtdBombas)
{
    const std::optional<int> qtd = lerInteiro(qtdBombas);
    // Plan and sheet are paired by position up to the shorter of the two; sheet rows beyond the
    // plan keep all their values.
    for (std::size_t r = 0; r < linhas.size() && r < p.itens.size(); ++r) {
        ItemManual& i = p.itens[r];
        const LinhaPlano& l = linhas[r];
        if (l.emUso) {
            // With 3 pumps, a quantity of 0 becomes 3 and a typed 2 stays 2, unless the row always
            // follows the pumps, when it becomes 3 as well. A one-unit row gets 1 even if the pump
            // quantity cannot be read.
            if (i.quantidade.ehZero() || l.sempreQuantidade) {
                if (l.umaUnidade)
                    i.quantidade = Decimal(1);
                else if (qtd)
                    i.quantidade = Decimal(*qtd);
            }
            i.descricao = l.descricao;
            i.chave = l.chave;
        } else {
            // Zeroing the quantity also means that a row coming back into use takes the pump
            // quantity afresh.
            i.quantidade = Decimal();
            i.descricao.clear();
            i.chave.clear();
        }
    }
}

std::optional<Decimal> precoUPK(const QSqlDatabase& db, const QString& codigo)
{
    if (codigo.isEmpty())
        return std::nullopt;
    const std::optional<QSqlRecord> r =
        db::first(db, QStringLiteral("SELECT PRECO_UNITARIO_FPK FROM ACESSORIOS WHERE COD_SYMIX = ?"), {codigo});
    // An empty price has to be caught here, because numeroGuardado() would turn it into 0 and
    // aplicaUPK() would then overwrite the row's price with it. A stored 0 does count as a price.
    if (!r || r->value(0).isNull() || r->value(0).toString().trimmed().isEmpty())
        return std::nullopt;
    return numeroGuardado(*r, QStringLiteral("ACESSORIOS"), QStringLiteral("PRECO_UNITARIO_FPK"), codigo);
}

void aplicaUPK(const QSqlDatabase& db, PlanilhaManual& p, int item, const QString& codigo)
{
    if (item < 0 || item >= p.n())
        return;
    if (const std::optional<Decimal> v = precoUPK(db, codigo))
        p.itens[std::size_t(item)].upk = *v;
}

QString codigoBomba(const QSqlDatabase& db, const QString& modelo, const QString& tamanho, const QString& combinacao)
{
    // Only the first row is taken, so the sort decides which code wins. The order is by bytes, not
    // by value: "10" comes before "9".
    const std::optional<QSqlRecord> r = db::first(
        db,
        QStringLiteral("SELECT COD_SYMIX_BOMBA FROM BOMBA_SYMIX WHERE MODELO = ? AND TAMANHO = ? AND COMB_MATL = ? ORDER BY ") +
            db::ordemBytes(db, QStringLiteral("COD_SYMIX_BOMBA")),
        {modelo, tamanho, combinacao});
    return campo(r, QStringLiteral("COD_SYMIX_BOMBA"));
}

// Reads the combination from the editor's text, so it has to run again after that choice changes.
// When no code or price is found, the pump row keeps the catalogue price it had.
void precoBomba(const QSqlDatabase& db, EstadoLinha& e)
{
    aplicaUPK(db, e.planilha, 0, codigoBomba(db, e.cab.modelo, e.cab.tamanho, e.texto(QStringLiteral("cbComb_Matls"))));
}

} // namespace vortiga::manual
