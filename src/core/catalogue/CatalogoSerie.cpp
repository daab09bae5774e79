#include "catalogue/CatalogoSerie.h"

#include "db/Sql.h"
#include "scope/Conjuntos.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortiga::catalogo {

const CurvaRotor* Tamanho::rotor(int interno, int externo) const
{
    for (const CurvaRotor& c : rotores)
        if (c.diamInterno == interno && c.diamExterno == externo)
            return &c;
    return nullptr;
}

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
    auto salta = [](const QString& s, qsizetype& k) {
        while (k < s.size() && s[k] == QLatin1Char('0'))
            ++k;
    };
    salta(a, i);
    salta(b, j);
    const qsizetype ia = i, jb = j;
    while (i < a.size() && a[i].isDigit())
        ++i;
    while (j < b.size() && b[j].isDigit())
        ++j;
    if (i - ia != j - jb)
        return i - ia < j - jb ? -1 : 1; // fewer significant digits: smaller
    return QStringView(a).mid(ia, i - ia).compare(QStringView(b).mid(jb, j - jb));
}

} // namespace

bool tamanhoAntes(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            if (const int c = comparaNumero(a, i, b, j))
                return c < 0;
            continue;
        }
        const QChar x = a[i].toUpper(), y = b[j].toUpper();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b; // names equal but for leading zeros or case: still one order
}

int rotacaoCatalogo(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacaoDigitada, int classe)
{
    return db::scalar(db,
                      QStringLiteral("SELECT MIN(ROTACAO) FROM CURVA_BOMBA WHERE ROTACAO >= ? AND FREQ = ? "
                                     "AND ROTACAO <= ? AND MODELO = ?"),
                      {rotacaoDigitada, frequencia, classe, modelo})
        .toInt();
}

int rotacaoCatalogoDaLinha(const QSqlDatabase& db, const QString& modelo, int frequencia, int rotacao)
{
    if (rotacao < 0)
        return 0;
    if (rotacao == 0)
        return rotacaoCatalogo(db, modelo, frequencia, 0, std::numeric_limits<int>::max());
    const std::optional<int> classe = hidraulica::classeRotacao(rotacao, frequencia, modelo);
    return classe ? rotacaoCatalogo(db, modelo, frequencia, rotacao, *classe) : 0;
}

namespace {

// Reads "curve header + points" tables into per-size lists of curves, in diameter order.
void leCurvas(const QSqlDatabase& db, const QString& tabela, const QString& colExterno, const QString& colQ,
              const QString& colH, const QVariantList& chave, std::map<QString, Tamanho*>& porNome,
              std::vector<CurvaRotor> Tamanho::*lista)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TAMANHO, DIAM_ROTOR_INTERNO, %1, %2, %3 FROM %4 "
                                          "WHERE MODELO = ? AND ROTACAO = ? AND FREQ = ? "
                                          "ORDER BY TAMANHO, DIAM_ROTOR_INTERNO, %1, PONTO")
                               .arg(colExterno, colQ, colH, tabela),
                           chave);
    Tamanho* atual = nullptr;
    QString nomeAtual;
    CurvaRotor* curva = nullptr;
    while (q.next()) {
        const QString nome = q.value(0).toString();
        if (nome != nomeAtual || !atual) {
            nomeAtual = nome;
            auto it = porNome.find(nome);
            atual = it == porNome.end() ? nullptr : it->second;
            curva = nullptr;
        }
        if (!atual)
            continue;
        const int di = q.value(1).toInt(), de = q.value(2).toInt();
        if (!curva || curva->diamInterno != di || curva->diamExterno != de) {
            (atual->*lista).push_back(CurvaRotor{di, de, {}});
            curva = &(atual->*lista).back();
        }
        curva->pontos.push_back({q.value(3).toDouble(), q.value(4).toDouble()});
    }
}

} // namespace

Serie carregaSerie(const QSqlDatabase& db, const QString& modelo, int rotacaoCurva, int frequencia,
                   const QString& combMatl)
{
    Serie s;
    s.modelo = modelo;
    s.rotacaoCurva = rotacaoCurva;
    s.frequencia = frequencia;
    if (const auto m = db::first(db,
                                 QStringLiteral("SELECT TIPO_DATASHEET, REDUC_REND12, REDUC_REND15 FROM MODELO_BOMBAS "
                                                "WHERE MODELO = ?"),
                                 {modelo})) {
        s.existe = true;
        s.tipoDatasheet = m->value(0).toString();
        s.reducRend12 = m->value(1).toDouble();
        s.reducRend15 = m->value(2).toDouble();
    }
    const QVariantList chave{modelo, rotacaoCurva, frequencia};
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TAMANHO, MIN(DIAM_ROTOR_INTERNO), MIN(DIAM_ROTOR_EXTERNO_CUR_BOM), "
                                              "MAX(DIAM_ROTOR_INTERNO), MAX(DIAM_ROTOR_EXTERNO_CUR_BOM) FROM CURVA_BOMBA "
                                              "WHERE MODELO = ? AND ROTACAO = ? AND FREQ = ? GROUP BY TAMANHO ORDER BY TAMANHO"),
                               chave);
        while (q.next()) {
            Tamanho t;
            t.nome = q.value(0).toString();
            t.rotacao = rotacaoCurva;
            t.minInterno = q.value(1).toInt();
            t.minExterno = q.value(2).toInt();
            t.maxInterno = q.value(3).toInt();
            t.maxExterno = q.value(4).toInt();
            s.tamanhos.push_back(std::move(t));
        }
        std::stable_sort(s.tamanhos.begin(), s.tamanhos.end(),
                         [](const Tamanho& a, const Tamanho& b) { return tamanhoAntes(a.nome, b.nome); });
    }
    std::map<QString, Tamanho*> porNome;
    for (Tamanho& t : s.tamanhos)
        porNome[t.nome] = &t;
    leCurvas(db, QStringLiteral("CURVA_BOMBA_DETALHE"), QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_BOM"),
             QStringLiteral("CURVA_BOMBA_Q"), QStringLiteral("CURVA_BOMBA_H"), chave, porNome, &Tamanho::rotores);
    leCurvas(db, QStringLiteral("CURVA_NPSH_DETALHE"), QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_NPS"),
             QStringLiteral("CURVA_NPSH_Q"), QStringLiteral("CURVA_NPSH_H"), chave, porNome, &Tamanho::npsh);
    leCurvas(db, QStringLiteral("CURVA_RENDIMENTO_DETALHE"), QStringLiteral("DIAM_ROTOR_EXTERNO_CUR_REN"),
             QStringLiteral("CURVA_RENDIMENTO_Q"), QStringLiteral("CURVA_RENDIMENTO_H"), chave, porNome,
             &Tamanho::rendimentos);
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TAMANHO, PERDA_CARGA_BOMBA_Q, PERDA_CARGA_BOMBA_H FROM PERDA_CARGA_BOMBA "
                                              "WHERE MODELO = ? AND ROTACAO = ? ORDER BY TAMANHO, PONTO"),
                               {modelo, rotacaoCurva});
        while (q.next())
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end())
                it->second->perdaBomba.push_back({q.value(1).toDouble(), q.value(2).toDouble()});
    }
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TAMANHO, ROTOR_REBAIXAVEL, LARGURA_SOLIDOS, REDUCAO_RENDIMENTO, "
                                              "POTENCIA_MAX_EIXO FROM CONSTRUTIVOS WHERE MODELO = ?"),
                               {modelo});
        while (q.next())
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end())
                it->second->construtivo = Construtivo{q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                                                      q.value(4).toDouble()};
    }
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TEMP_INICIAL_PRE_TEM, TEMP_FINAL_PRE_TEM, PRESSAO_MAX_PRE_TEM FROM PRESSAO_TEMP "
                                              "WHERE MODELO = ? AND COMB_MATL = ? ORDER BY ORDEM"),
                               {modelo, combMatl});
        while (q.next())
            s.pressaoTemp.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()});
    }
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TEMP_INICIAL_FLANGE, TEMP_FINAL_FLANGE, PRESSAO_INICIAL_FLANGE, "
                                              "PRESSAO_FINAL_FLANGE, POSICAO_FLANGE FROM FLANGE WHERE MODELO = ? AND COMB_MATL = ? "
                                              "ORDER BY ORDEM"),
                               {modelo, combMatl});
        while (q.next())
            s.flanges.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                                 q.value(4).toString()});
    }
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT NOME_MATERIAL FROM MATERIAIS WHERE MODELO = ? AND COMB_MATL = ? "
                                              "AND NOME_PECA = ?"),
                               {modelo, combMatl, QStringLiteral("ROTOR")});
        while (q.next())
            s.materiaisRotor.push_back(q.value(0).toString());
    }
    if (db::tableExists(db, QStringLiteral("RESERVA_POTENCIA")))
        s.reservas = carregaFaixasReserva(db, modelo);
    // The motor of a package size is fixed by its pump codes.
    if (escopo::conjuntoDaLinha(s.tipoDatasheet, modelo) == escopo::Conjunto::Pacote &&
        db::tableExists(db, QStringLiteral("BOMBA_SYMIX")) &&
        db::tableRecord(db, QStringLiteral("BOMBA_SYMIX")).indexOf(QStringLiteral("POTENCIA_MOTOR")) >= 0) {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TAMANHO, POTENCIA_MOTOR FROM BOMBA_SYMIX WHERE MODELO = ? AND "
                                              "FREQUENCIA_MOTOR = ? AND POTENCIA_MOTOR IS NOT NULL"),
                               {modelo, QString::number(frequencia)});
        while (q.next()) {
            const double cv = q.value(1).toDouble();
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end() && std::isfinite(cv) && cv > 0)
                it->second->motoresFixos.push_back(cv);
        }
        for (Tamanho& t : s.tamanhos)
            std::sort(t.motoresFixos.begin(), t.motoresFixos.end());
    }
    if (s.tipoDatasheet == QLatin1String("V")) {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TAMANHO, DIM_BOMBA_A, DIM_BOMBA_B FROM DIM_BOMBA_DETALHE "
                                              "WHERE MODELO = ? AND COMPLEMENTO = ?"),
                               {modelo, QStringLiteral("0")});
        while (q.next())
            if (auto it = porNome.find(q.value(0).toString()); it != porNome.end())
                it->second->dimensoes.insert(q.value(1).toString(), q.value(2).toString());
        QSqlQuery c = db::exec(db,
                               QStringLiteral("SELECT COLUNA, COMPRIMENTO, NUM_COLUNAS, COMPR_TUBOS_COL, COMPR_TUBO_SUP, "
                                              "NUM_VARIACAO FROM COLUNA WHERE ROTACAO = ? ORDER BY COLUNA, COMPRIMENTO"),
                               {rotacaoCurva});
        while (c.next())
            s.colunas[c.value(0).toString()].push_back({c.value(1).toInt(), c.value(2).toInt(), c.value(0).toString(),
                                                        c.value(3).toString(), c.value(4).toString(), c.value(5).toString()});
        QSqlQuery p = db::exec(db,
                               QStringLiteral("SELECT COMPONENTE, DIAMETRO, VAZAO_MAX, COEFICIENTE_PERDA FROM PERDA_CARGA_WQB "
                                              "ORDER BY COMPONENTE, DIAMETRO, VAZAO_MAX"));
        while (p.next())
            s.perdas[{p.value(0).toString(), p.value(1).toDouble()}].push_back({p.value(2).toDouble(), p.value(3).toDouble()});
    }
    return s;
}

} // namespace vortiga::catalogo
