/*
 * Picks the catalogue speed for a typed or stored one, then loads a pump series at that speed and
 * frequency into one Serie. The file's helpers build SQL readings, carregaSerie runs the main ones
 * in a single batch, and leCurvas turns the sorted curve rows into sizes and their curves. The
 * sizes must be in place and in final order first, because every later block finds its size
 * through a map of pointers into that vector. Rows for a size without a CURVA_BOMBA row at this
 * speed and frequency are dropped.
 */
#include "catalogue/CatalogoSerie.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "scope/Conjuntos.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::catalogo {

// Both diameters must match exactly; there is no nearest impeller. The pointer leads into rotores,
// so it lasts only while that vector is unchanged.
const CurvaRotor* Tamanho::rotor(int interno, int externo) const
{
    for (const CurvaRotor& c : rotores)
        if (c.diamInterno == interno && c.diamExterno == externo)
            return &c;
    return nullptr;
}

// Can return nullptr for an impeller that rotor() finds, since head and efficiency curves are
// filled from separate tables.
const CurvaRotor* Tamanho::rendimento(int interno, int externo) const
{
    for (const CurvaRotor& c : rendimentos)
        if (c.diamInterno == interno && c.diamExterno == externo)
            return &c;
    return nullptr;
}

namespace {

// Compares the digit runs starting at a[i] and b[j] as numbers (any length); advances both.
int comparaNumero(const QString& a, qsizetype& i, const QString& b, qsizetype& j)
{
    // Leading zeros would spoil the comparison by length below: "007" has to equal "7".
    auto salta = [](const QString& s, qsizetype& k) {
        while (k < s.size() && s[k] == QLatin1Char('0'))
            ++k;
    };
    salta(a, i);
    salta(b, j);
    // The significant digits start here. A run of zeros alone has length 0, so it sorts below
    // every other number and "0" equals "00".
    const qsizetype ia = i, jb = j;
    while (i < a.size() && a[i].isDigit())
        ++i;
    while (j < b.size() && b[j].isDigit())
        ++j;
    if (i - ia != j - jb)
        return i - ia < j - jb ? -1 : 1; // fewer significant digits: smaller
    // With equal lengths, character order is numeric order: "125" comes before "150". No
    // conversion to an integer means no overflow on long runs.
    return QStringView(a).mid(ia, i - ia).compare(QStringView(b).mid(jb, j - jb));
}

} // namespace

// Orders size names with their digit runs read as numbers: "50-200" comes before "50-1000" because
// 200 has three digits and 1000 four, where plain text order would reverse them. Equal names give
// false, as a sort predicate must.
bool tamanhoAntes(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            if (const int c = comparaNumero(a, i, b, j))
                return c < 0;
            // comparaNumero has already moved both indexes past the equal runs; going on to the
            // character comparison could read beyond the end of a name.
            continue;
        }
        // Letters compare without regard to case; a digit against a non-digit compares by
        // character code.
        const QChar x = a[i].toUpper(), y = b[j].toUpper();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // At least one name is used up, and the one with less left goes first: "50-200" before
    // "50-200A". What remains is compared, not the full lengths, because leading zeros count in
    // those: "050" and "50A" are both three long.
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b; // names equal but for leading zeros or case: still one order
}

namespace {

// Finds the lowest speed from rotacaoDigitada up to classe, both included. MIN without GROUP BY
// yields a row even when nothing matches, with NULL in it, which the callers' toInt turns into 0.
// The values follow the order of the question marks, not that of the parameters.
db::Leitura leituraRotacaoCatalogo(const QString& modelo, int frequencia, int rotacaoDigitada, int classe)
{
    return db::doCatalogo(QStringLiteral("SELECT MIN(ROTACAO) FROM CURVA_BOMBA WHERE ROTACAO >= ? AND FREQ = ? "
                                         "AND ROTACAO <= ? AND MODELO = ?"),
                          {rotacaoDigitada, frequencia, classe, modelo});
}

} // namespace

// Returns 0 when the series has no curve in the range. With 1750 typed and a class of 1800, curves
// at 1450, 1770 and 3500 give 1770.
int rotacaoCatalogo(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacaoDigitada, int classe)
{
    const db::Leitura leitura = leituraRotacaoCatalogo(modelo, frequencia, rotacaoDigitada, classe);
    const db::Linhas l = db::leCatalogo(db, leitura.sql, leitura.valores);
    return l.empty() ? 0 : l.front().value(0).toInt();
}

// Builds the statement without running it. Nothing comes back for a negative speed or one that has
// no speed class.
std::optional<db::Leitura> leituraRotacaoCatalogoDaLinha(const QString& modelo, int frequencia, int rotacao)
{
    if (rotacao < 0)
        return std::nullopt;
    // Zero stands for no speed given: the range is opened to the largest int, so the lowest speed
    // of the series at this frequency is found.
    if (rotacao == 0)
        return leituraRotacaoCatalogo(modelo, frequencia, 0, std::numeric_limits<int>::max());
    const std::optional<int> classe = hidraulica::classeRotacao(rotacao, frequencia, modelo);
    if (!classe)
        return std::nullopt;
    return leituraRotacaoCatalogo(modelo, frequencia, rotacao, *classe);
}

// The result 0 covers both a speed that allows no reading and a reading that finds no curve; the
// caller can't tell them apart.
int rotacaoCatalogoDaLinha(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacao)
{
    const std::optional<db::Leitura> leitura = leituraRotacaoCatalogoDaLinha(modelo, frequencia, rotacao);
    if (!leitura)
        return 0;
    const db::Linhas l = db::leCatalogo(db, leitura->sql, leitura->valores);
    return l.empty() ? 0 : l.front().value(0).toInt();
}

namespace {

// The curve tables of a series at a speed and frequency, read together: the parts of the result,
// by the first column.
enum ParteCurvas { kTamanhos = -1, kAltura = 0, kNpsh = 1, kRendimento = 2, kPerdaBomba = 3 };

// The sizes with their impeller range (CURVA_BOMBA), the head, NPSH and efficiency curves (their
// points, in diameter order) and the pump's own loss, in one statement.
db::Leitura leituraCurvas(const QString& modelo, int rotacao, int frequencia)
{
    // The branches of the union share one layout: part, size, inner diameter, outer diameter,
    // flow, head or efficiency, point. The first arg fills %1 with the part; the second fills %2
    // to %5 with the column and table names.
    const QString detalhe = QStringLiteral(
        "UNION ALL SELECT %1, TAMANHO, DIAM_ROTOR_INTERNO, %2, %3, %4, PONTO FROM %5 WHERE MODELO = ? AND ROTACAO = ? "
        "AND FREQ = ? ");
    // The sizes branch puts the largest diameters where the others have the curve values. Each
    // minimum and maximum is taken on its own, so an inner and outer pair need not be a real
    // impeller. The final ORDER BY is what leCurvas depends on: part -1 first, then the points of
    // each curve together and in sequence.
    const QString sql =
        QStringLiteral("SELECT %1, TAMANHO, MIN(DIAM_ROTOR_INTERNO), MIN(DIAM_ROTOR_EXTERNO_CUR_BOM), "
                       "MAX(DIAM_ROTOR_INTERNO), MAX(DIAM_ROTOR_EXTERNO_CUR_BOM), 0 FROM CURVA_BOMBA "
                       "WHERE MODELO = ? AND ROTACAO = ? AND FREQ = ? GROUP BY TAMANHO ")
            .arg(kTamanhos) +
        detalhe.arg(kAltura).arg(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"), QStringLiteral("CURVA_BOMBA_Q"),
                                 QStringLiteral("CURVA_BOMBA_H"), QStringLiteral("CURVA_BOMBA_DETALHE")) +
        detalhe.arg(kNpsh).arg(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_NPS"), QStringLiteral("CURVA_NPSH_Q"),
                               QStringLiteral("CURVA_NPSH_H"), QStringLiteral("CURVA_NPSH_DETALHE")) +
        detalhe.arg(kRendimento)
            .arg(QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_REN"), QStringLiteral("CURVA_RENDIMENTO_Q"),
                 QStringLiteral("CURVA_RENDIMENTO_H"), QStringLiteral("CURVA_RENDIMENTO_DETALHE")) +
        QStringLiteral("UNION ALL SELECT %1, TAMANHO, 0, 0, PERDA_CARGA_BOMBA_Q, PERDA_CARGA_BOMBA_H, PONTO "
                       "FROM PERDA_CARGA_BOMBA WHERE MODELO = ? AND ROTACAO = ? ORDER BY 1, 2, 3, 4, 7")
            .arg(kPerdaBomba);
    // Four branches take model, speed and frequency; the pump loss has no frequency and takes two
    // values, 14 in all.
    QVariantList valores;
    for (int i = 0; i < 4; ++i)
        valores << modelo << rotacao << frequencia;
    valores << modelo << rotacao;
    return db::doCatalogo(sql, valores);
}

// The series' own row and its sizes' construction data (by the series).
db::Leitura leituraConstrutivos(const QString& modelo)
{
    // The first column tells the series' row (0) from the size rows (1). No order is asked for, so
    // the reader must accept them in any sequence.
    return db::doCatalogo(QStringLiteral("SELECT 0, TIPO_DATASHEET, '', REDUC_REND12, REDUC_REND15, 0 FROM MODELO_BOMBAS "
                                         "WHERE MODELO = ? UNION ALL SELECT 1, TAMANHO, ROTOR_REBAIXAVEL, LARGURA_SOLIDOS, "
                                         "REDUCAO_RENDIMENTO, POTENCIA_MAX_EIXO FROM CONSTRUTIVOS WHERE MODELO = ?"),
                          {modelo, modelo});
}

// Its pressure and temperature bands, flange bands and impeller materials (by the material combination).
db::Leitura leituraPressoes(const QString& modelo, const QString& combMatl)
{
    // Bands come in ORDEM sequence within their part. Materials carry 0 there, so their order
    // among themselves is not fixed.
    return db::doCatalogo(
        QStringLiteral("SELECT 0, TEMP_INICIAL_PRE_TEM, TEMP_FINAL_PRE_TEM, PRESSAO_MAX_PRE_TEM, 0, '', ORDEM FROM "
                       "PRESSAO_TEMP WHERE MODELO = ? AND COMB_MATL = ? UNION ALL SELECT 1, TEMP_INICIAL_FLANGE, "
                       "TEMP_FINAL_FLANGE, PRESSAO_INICIAL_FLANGE, PRESSAO_FINAL_FLANGE, POSICAO_FLANGE, ORDEM FROM "
                       "FLANGE WHERE MODELO = ? AND COMB_MATL = ? UNION ALL SELECT 2, 0, 0, 0, 0, NOME_MATERIAL, 0 "
                       "FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? AND NOME_PECA = ? ORDER BY 1, 7"),
        {modelo, combMatl, modelo, combMatl, modelo, combMatl, QStringLiteral("ROTOR")});
}

// Needs the rows exactly as leituraCurvas sorts them; ungrouped rows would split one curve into
// several.
void leCurvas(const db::Linhas& linhas, int rotacao, Serie& s)
{
    // The sizes first (the first part), in the order of their numbers.
    for (const QSqlRecord& l : linhas) {
        if (l.value(0).toInt() != kTamanhos)
            break;
        Tamanho t;
        t.nome = l.value(1).toString();
        t.rotacao = rotacao;
        t.minInterno = l.value(2).toInt();
        t.minExterno = l.value(3).toInt();
        t.maxInterno = l.value(4).toInt();
        t.maxExterno = l.value(5).toInt();
        s.tamanhos.push_back(std::move(t));
    }
    // The statement sorted the names as text. This must come before the map below takes addresses,
    // since sorting moves the elements.
    std::stable_sort(s.tamanhos.begin(), s.tamanhos.end(),
                     [](const Tamanho& a, const Tamanho& b) { return tamanhoAntes(a.nome, b.nome); });
    std::map<QString, Tamanho*> porNome;
    for (Tamanho& t : s.tamanhos)
        porNome[t.nome] = &t;

    // Then each curve's points, by size, impeller and point.
    int parte = kTamanhos;
    Tamanho* atual = nullptr;
    QString nomeAtual;
    CurvaRotor* curva = nullptr;
    for (const QSqlRecord& l : linhas) {
        const int k = l.value(0).toInt();
        if (k == kTamanhos)
            continue;
        const QString nome = l.value(1).toString();
        // A new part or size also drops the current curve; otherwise a next size starting with the
        // same diameters would add its points to the previous size's curve.
        if (k != parte || nome != nomeAtual || !atual) {
            parte = k;
            nomeAtual = nome;
            auto it = porNome.find(nome);
            atual = it == porNome.end() ? nullptr : it->second;
            curva = nullptr;
        }
        if (!atual)
            continue;
        const Ponto ponto{l.value(4).toDouble(), l.value(5).toDouble()};
        // The pump loss is one curve per size, whatever the impeller.
        if (k == kPerdaBomba) {
            atual->perdaBomba.push_back(ponto);
            continue;
        }
        std::vector<CurvaRotor>& lista = k == kAltura ? atual->rotores : k == kNpsh ? atual->npsh : atual->rendimentos;
        const int di = l.value(2).toInt(), de = l.value(3).toInt();
        // A change of diameters starts a new curve. The pointer is taken again after each
        // push_back, which may move the earlier curves.
        if (!curva || curva->diamInterno != di || curva->diamExterno != de) {
            lista.push_back(CurvaRotor{di, de, {}});
            curva = &lista.back();
        }
        curva->pontos.push_back(ponto);
    }
}

} // namespace

// A model without a row in MODELO_BOMBAS is not an error here: existe is set from that row, and
// the caller has to look at it.
Serie carregaSerie(const QSqlDatabase& db, const QString& modelo, int rotacaoCurva, int frequencia,
                   const QString& combMatl)
{
    Serie s;
    s.modelo = modelo;
    s.rotacaoCurva = rotacaoCurva;
    s.frequencia = frequencia;
    // The curves, the series' row and construction data, its bands by the material combination and
    // its motor reserves: one statement each, all in one round trip, kept for the session.
    const bool comReservas = db::tableExists(db, QStringLiteral("RESERVA_POTENCIA"));
    // The results are read back by position, 0 to 2, so this order is fixed; the optional reserves
    // go last to leave those positions alone.
    QList<db::Leitura> leituras{leituraCurvas(modelo, rotacaoCurva, frequencia), leituraConstrutivos(modelo),
                                leituraPressoes(modelo, combMatl)};
    if (comReservas)
        leituras.append(leituraFaixasReserva(modelo));
    const std::vector<db::Linhas> lidas = db::leJuntos(db, leituras);
    leCurvas(lidas[0], rotacaoCurva, s);
    std::map<QString, Tamanho*> porNome;
    for (Tamanho& t : s.tamanhos)
        porNome[t.nome] = &t;
    for (const QSqlRecord& l : lidas[1]) {
        if (l.value(0).toInt() == 0) {
            s.existe = true;
            s.tipoDatasheet = l.value(1).toString();
            s.reducRend12 = l.value(3).toDouble();
            s.reducRend15 = l.value(4).toDouble();
        } else if (auto it = porNome.find(l.value(1).toString()); it != porNome.end()) {
            // NULL numbers become 0 here, so an absent value can't be told from a stored zero.
            it->second->construtivo =
                Construtivo{l.value(2).toString(), l.value(3).toDouble(), l.value(4).toDouble(), l.value(5).toDouble()};
        }
    }
    for (const QSqlRecord& l : lidas[2]) {
        switch (l.value(0).toInt()) {
        case 0:
            s.pressaoTemp.push_back({l.value(1).toDouble(), l.value(2).toDouble(), l.value(3).toDouble()});
            break;
        case 1:
            s.flanges.push_back({l.value(1).toDouble(), l.value(2).toDouble(), l.value(3).toDouble(),
                                 l.value(4).toDouble(), l.value(5).toString()});
            break;
        default:
            s.materiaisRotor.push_back(l.value(5).toString());
        }
    }
    if (comReservas)
        s.reservas = carregaFaixasReserva(db, modelo); // read with the rest
    // The motor of a package size is fixed by its pump codes.
    if (escopo::conjuntoDaLinha(s.tipoDatasheet, modelo) == escopo::Conjunto::Pacote &&
        db::tableExists(db, QStringLiteral("BOMBA_SYMIX")) &&
        db::tableRecord(db, QStringLiteral("BOMBA_SYMIX")).indexOf(QStringLiteral("POTENCIA_MOTOR")) >= 0) {
        // The motor frequency is bound as text, unlike the curves' FREQ, which is bound as a
        // number.
        const db::Linhas linhasQ = db::leCatalogo(db, QStringLiteral("SELECT TAMANHO, POTENCIA_MOTOR FROM BOMBA_SYMIX WHERE MODELO = ? AND "
                                              "FREQUENCIA_MOTOR = ? AND POTENCIA_MOTOR IS NOT NULL"), {modelo, QString::number(frequencia)});
        for (const QSqlRecord& q : linhasQ) {
            const double cv = q.value(1).toDouble();
            // A NaN would break the ordering that the sort below relies on; zero, which unreadable
            // text also gives, is no motor. Pump codes sharing a power leave repeated entries.
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end() && std::isfinite(cv) && cv > 0)
                it->second->motoresFixos.push_back(cv);
        }
        for (Tamanho& t : s.tamanhos)
            std::sort(t.motoresFixos.begin(), t.motoresFixos.end());
    }
    // These reads can't join the batch above because the datasheet type is known only from its
    // result.
    if (s.tipoDatasheet == QLatin1String("V")) {
        const db::Linhas linhasQ = db::leCatalogo(db, QStringLiteral("SELECT TAMANHO, DIM_BOMBA_A, DIM_BOMBA_B FROM DIM_BOMBA_DETALHE "
                                              "WHERE MODELO = ? AND COMPLEMENTO = ?"), {modelo, QStringLiteral("0")});
        for (const QSqlRecord& q : linhasQ)
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end())
                it->second->dimensoes.insert(q.value(1).toString(), q.value(2).toString());
        const db::Linhas linhasC = db::leCatalogo(db, QStringLiteral("SELECT COLUNA, COMPRIMENTO, NUM_COLUNAS, COMPR_TUBOS_COL, COMPR_TUBO_SUP, "
                                              "NUM_VARIACAO FROM COLUNA WHERE ROTACAO = ? ORDER BY COLUNA, COMPRIMENTO"), {rotacaoCurva});
        // Columns are chosen by speed alone, not by series, and each list runs by ascending
        // length.
        for (const QSqlRecord& c : linhasC)
            s.colunas[c.value(0).toString()].push_back({c.value(1).toInt(), c.value(2).toInt(), c.value(0).toString(),
                                                        c.value(3).toString(), c.value(4).toString(), c.value(5).toString()});
        const db::Linhas linhasP = db::leCatalogo(db,
                               QStringLiteral("SELECT COMPONENTE, DIAMETRO, VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB "
                                              "ORDER BY COMPONENTE, DIAMETRO, VAZAO_MAX"));
        // The whole loss table is loaded, keyed by component and exact diameter, each list by
        // ascending flow limit.
        for (const QSqlRecord& p : linhasP)
            s.perdas[{p.value(0).toString(), p.value(1).toDouble()}].push_back({p.value(2).toDouble(), p.value(3).toDouble()});
    }
    return s;
}

} // namespace vortiga::catalogo
