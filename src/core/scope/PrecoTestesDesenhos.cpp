#include "scope/PrecoTestesDesenhos.h"

#include "scope/Comum.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "scope/Conjuntos.h"
#include "scope/ListaDesenhos.h"
#include "scope/ProgramaTestes.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace vortiga::escopo {

namespace {

QString chaveTexto(const ChaveLinha& c)
{
    return QStringLiteral("%1/%2/%3").arg(c.numero, c.versao).arg(c.linha);
}

// The catalogue prices (the currency's column of ACESSORIOS) of the items of a programme or a list,
// read in one statement for all their codes; a code the catalogue does not hold has none.
class PrecosDosItens {
public:
    PrecosDosItens(const QSqlDatabase& db, const QString& moeda, const QStringList& codigos)
        : coluna_(colunaPreco(moeda)) // from a fixed list, never from the user
    {
        QStringList lidos;
        for (const QString& c : codigos)
            if (!c.trimmed().isEmpty())
                lidos << c;
        precos_ = precosDoCatalogo(db, moeda, lidos);
    }

    // The price of `codigo`; nothing when the code is empty, not in the catalogue or without a price
    // there.
    std::optional<Decimal> preco(const QString& codigo) const
    {
        if (codigo.trimmed().isEmpty())
            return std::nullopt;
        const QVariant v = precos_.value(codigo);
        const std::optional<double> n = db::finiteNumber(v, QStringLiteral("ACESSORIOS"), coluna_, codigo);
        if (!n)
            return std::nullopt;
        const std::optional<Decimal> d = Decimal::deDouble(*n);
        if (!d)
            throw db::DataError::badValue(QStringLiteral("ACESSORIOS"), coluna_, v.toString(), codigo);
        return d;
    }

private:
    QString coluna_;
    QHash<QString, QVariant> precos_;
};

// The code in column `coluna` of the catalogue's row whose columns `chaves` hold `valores` (the first
// such row; empty when none): the whole table read once for the session, the row found here as the
// statement "WHERE chave = ? AND ..." would find it.
QString codigoDoCatalogo(const QSqlDatabase& db, const QString& tabela, const QStringList& chaves, const QVariantList& valores,
                         const QString& coluna)
{
    for (const QSqlRecord& r : db::leCatalogo(db, QStringLiteral("SELECT * FROM %1").arg(tabela))) {
        bool igual = true;
        for (qsizetype i = 0; i < chaves.size() && igual; ++i)
            igual = !r.value(chaves[i]).isNull() && r.value(chaves[i]).toString() == valores[i].toString();
        if (igual)
            return r.value(coluna).toString();
    }
    return {};
}

// Adds the price of `codigo` times `vezes` to the total, or names the item among those without price.
void soma(const PrecosDosItens& precos, PrecoItens& r, const QString& codigo, const QString& nome, int vezes = 1)
{
    if (const std::optional<Decimal> p = precos.preco(codigo)) {
        r.total += *p * Decimal(vezes);
        return;
    }
    const QString item = codigo.trimmed().isEmpty() ? nome : QStringLiteral("%1 (%2)").arg(codigo.trimmed(), nome);
    if (!r.semPreco.contains(item))
        r.semPreco << item;
}

} // namespace

std::optional<QString> colunaCodigoTeste(const QString& inspecao)
{
    const QString letra = inspecao.trimmed();
    if (letra == QLatin1String("C"))
        return QStringLiteral("COD_SYMIX_COM_INSP");
    if (letra == QLatin1String("S") || letra == QLatin1String("D"))
        return QStringLiteral("COD_SYMIX_SEM_INSP");
    return std::nullopt;
}

namespace {

// A stored test of the programme, a stored kind of the drawings list, as read.
struct LinhaTeste {
    QString tipo, inspecao, detalhe;
};
struct LinhaDesenho {
    QString tipo;
    QVariant quantidade;
};
// An item a programme or a list prices: its catalogue code, its name when it has no price, how
// many times it counts.
struct Item {
    QString codigo, nome;
    int vezes = 1;
};

db::Pedido pedidoTestes(const ChaveLinha& chave)
{
    return {QStringLiteral("SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE "
                           "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_TESTE"),
            {chave.numero, chave.versao, chave.linha}};
}
db::Pedido pedidoDesenhos(const ChaveLinha& chave)
{
    return {QStringLiteral("SELECT TIPO_DESENHO, QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? "
                           "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_DESENHO"),
            {chave.numero, chave.versao, chave.linha}};
}
// The catalogue's reads the items' codes come from (kept for the session).
const QString kTiposTeste = QStringLiteral("SELECT * FROM TIPO_TESTE");
const QString kTiposDesenho = QStringLiteral("SELECT * FROM TIPO_DESENHO");
const QString kClasseBomba = QStringLiteral("SELECT CLASSE_BOMBA FROM MODELO_BOMBAS WHERE MODELO = ?");

std::vector<LinhaTeste> linhasTeste(const std::vector<QSqlRecord>& rs)
{
    std::vector<LinhaTeste> r;
    for (const QSqlRecord& x : rs)
        r.push_back({x.value(0).toString(), x.value(1).toString().trimmed(), x.value(2).toString()});
    return r;
}
std::vector<LinhaDesenho> linhasDesenho(const std::vector<QSqlRecord>& rs)
{
    std::vector<LinhaDesenho> r;
    for (const QSqlRecord& x : rs)
        r.push_back({x.value(0).toString(), x.value(1)});
    return r;
}
std::vector<QSqlRecord> registros(QSqlQuery q)
{
    std::vector<QSqlRecord> r;
    while (q.next())
        r.push_back(q.record());
    return r;
}

// Each method word is priced once: a Strip-Test of three words three times. The codes come from
// the catalogue's test kinds (kept for the session).
std::vector<Item> itensTestes(const QSqlDatabase& db, const ChaveLinha& chave, const std::vector<LinhaTeste>& linhas)
{
    std::vector<Item> itens;
    for (const LinhaTeste& l : linhas) {
        const std::optional<QString> coluna = colunaCodigoTeste(l.inspecao);
        if (!coluna)
            throw db::DataError::badValue(QStringLiteral("SIMPLES_PCQ"), QStringLiteral("TIPO_INSPECAO"), l.inspecao,
                                          chaveTexto(chave) + QLatin1Char('/') + l.tipo);
        for (const QString& palavra : l.detalhe.split(kSeparadorMetodos))
            itens.push_back({codigoDoCatalogo(db, QStringLiteral("TIPO_TESTE"),
                                              {QStringLiteral("TIPO_TESTE"), QStringLiteral("METODO_TESTE")}, {l.tipo, palavra},
                                              *coluna),
                             QStringLiteral("%1 %2 %3").arg(l.tipo, palavra, l.inspecao)});
    }
    return itens;
}

// Each kind's own item for the first copies (its code from the catalogue's drawing kinds, kept for
// the session, by the series' class `classe`), the copies beyond them.
std::vector<Item> itensDesenhos(const QSqlDatabase& db, const ChaveLinha& chave, const QString& classe,
                                const std::vector<LinhaDesenho>& linhas)
{
    std::vector<Item> itens;
    const QString coluna = classe == QLatin1String("STD")   ? QStringLiteral("COD_SYMIX_DESENHO_STD")
                           : classe == QLatin1String("ESP") ? QStringLiteral("COD_SYMIX_DESENHO_ESP")
                                                            : QString();
    for (const LinhaDesenho& l : linhas) {
        const QString nomeLinha = chaveTexto(chave) + QLatin1Char('/') + l.tipo;
        const std::optional<double> n =
            db::finiteNumber(l.quantidade, QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("QTD_DESENHOS"), nomeLinha);
        if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9)
            throw db::DataError::badValue(QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("QTD_DESENHOS"),
                                          l.quantidade.toString(), nomeLinha);
        const int quantidade = static_cast<int>(*n);
        if (quantidade <= 0)
            continue;
        QString codigo;
        if (!coluna.isEmpty())
            codigo = codigoDoCatalogo(db, QStringLiteral("TIPO_DESENHO"), {QStringLiteral("TIPO_DESENHO")}, {l.tipo}, coluna);
        itens.push_back({codigo, l.tipo, 1});
        if (quantidade > kCopiasIncluidas)
            itens.push_back({l.tipo == kDesenhoDataBook ? kCopiaDataBook : kCopiaDesenho, l.tipo,
                             quantidade - kCopiasIncluidas});
    }
    return itens;
}

QStringList codigosDe(const std::vector<Item>& itens)
{
    QStringList codigos;
    for (const Item& i : itens)
        codigos << i.codigo;
    return codigos;
}

PrecoItens somaItens(const PrecosDosItens& precos, const std::vector<Item>& itens)
{
    PrecoItens r;
    for (const Item& i : itens)
        soma(precos, r, i.codigo, i.nome, i.vezes);
    return r;
}

// The items' prices, read from the catalogue in one statement, and their sum.
PrecoItens precoDosItens(const QSqlDatabase& db, const QString& moeda, const std::vector<Item>& itens)
{
    return somaItens(PrecosDosItens(db, moeda, codigosDe(itens)), itens);
}

// The class of the series the drawings' codes go by, read with the catalogue's drawing kinds in one
// round trip (both kept for the session); a catalogue without the series' class is said as such.
QString classeDosDesenhos(const QSqlDatabase& db, const QString& modelo)
{
    std::vector<db::Linhas> lidas;
    try {
        lidas = db::leJuntos(db, {db::doCatalogo(kTiposDesenho), db::doCatalogo(kClasseBomba, {modelo})});
    } catch (const db::DbError& erro) {
        if (erro.falha() == db::Falha::Outra)
            db::requireColumns(db, QStringLiteral("MODELO_BOMBAS"), {QStringLiteral("CLASSE_BOMBA")});
        throw;
    }
    return lidas[1].empty() ? QString() : lidas[1].front().value(0).toString().trimmed();
}

} // namespace

PrecoItens precoTestes(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda)
{
    const db::Pedido p = pedidoTestes(chave);
    return precoDosItens(db, moeda, itensTestes(db, chave, linhasTeste(registros(db::exec(db, p.sql, p.valores)))));
}

PrecoItens precoDesenhos(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo)
{
    const db::Pedido p = pedidoDesenhos(chave);
    const std::vector<LinhaDesenho> linhas = linhasDesenho(registros(db::exec(db, p.sql, p.valores)));
    if (linhas.empty())
        return {};
    return precoDosItens(db, moeda, itensDesenhos(db, chave, classeDosDesenhos(db, modelo), linhas));
}

Companheiros precoCompanheiros(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                               bool testes, bool desenhos, const QList<db::Leitura>& doCatalogo)
{
    testes = testes && companheiroComPreco(chave.tipoDatasheet, modelo, TipoCompanheiro::Testes);
    desenhos = desenhos && companheiroComPreco(chave.tipoDatasheet, modelo, TipoCompanheiro::Desenhos);
    Companheiros r;
    QList<db::Leitura> doChamador;
    for (const db::Leitura& l : doCatalogo)
        if (l.doCatalogo)
            doChamador << l;
    if (!testes && !desenhos) {
        db::leJuntos(db, doChamador);
        return r;
    }
    // The stored rows of both, with the catalogue's lists their codes come from (those kept for the
    // session not asked again): one round trip; then the prices of every item of both in one.
    QList<db::Leitura> leituras;
    if (testes) {
        const db::Pedido p = pedidoTestes(chave);
        leituras << db::Leitura{p.sql, p.valores} << db::doCatalogo(kTiposTeste);
    }
    if (desenhos) {
        const db::Pedido p = pedidoDesenhos(chave);
        leituras << db::Leitura{p.sql, p.valores} << db::doCatalogo(kTiposDesenho) << db::doCatalogo(kClasseBomba, {modelo});
    }
    // The caller's, after these (their rows are read again from what the session keeps).
    leituras << doChamador;
    std::vector<db::Linhas> lidas;
    try {
        lidas = db::leJuntos(db, leituras);
    } catch (const db::DbError& erro) {
        // A catalogue without the series' class is said as such; a read given up, or its connection
        // lost, is told as it is, nothing more asked of the server.
        if (desenhos && erro.falha() == db::Falha::Outra)
            db::requireColumns(db, QStringLiteral("MODELO_BOMBAS"), {QStringLiteral("CLASSE_BOMBA")});
        throw;
    }
    std::vector<Item> itensT, itensD;
    if (testes)
        itensT = itensTestes(db, chave, linhasTeste(lidas[0]));
    if (desenhos) {
        const db::Linhas& classe = lidas[testes ? 4 : 2];
        itensD = itensDesenhos(db, chave, classe.empty() ? QString() : classe.front().value(0).toString().trimmed(),
                               linhasDesenho(lidas[testes ? 2 : 0]));
    }
    const PrecosDosItens precos(db, moeda, codigosDe(itensT) + codigosDe(itensD));
    if (testes)
        r.testes = somaItens(precos, itensT);
    if (desenhos)
        r.desenhos = somaItens(precos, itensD);
    return r;
}

std::optional<db::Pedido> pedidoEscolhaDaFamilia(const ChaveLinha& chave, TipoCompanheiro c, bool com)
{
    const QString familia = chave.tipoDatasheet.trimmed();
    if (!familia.isEmpty() && familia != QLatin1String("B"))
        return std::nullopt;
    const QString coluna = c == TipoCompanheiro::Testes ? QStringLiteral("PCQ_SUBVEL") : QStringLiteral("DESENHO_SUBVEL");
    return db::Pedido{QStringLiteral("UPDATE SUBMERSIVEL SET %1 = ? WHERE ").arg(coluna) + kChaveSql,
                      QVariantList{com ? QStringLiteral("C") : QStringLiteral("S")} + chaveValores(chave)};
}

PrecoItens precoTestesDe(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, std::vector<LinhaPcq> linhas)
{
    // In the order the stored rows are read (by test, byte by byte as both databases sort them).
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaPcq& a, const LinhaPcq& b) { return a.tipo.toUtf8() < b.tipo.toUtf8(); });
    std::vector<LinhaTeste> l;
    for (const LinhaPcq& x : linhas)
        l.push_back({x.tipo, x.inspecao.trimmed(), x.detalhe});
    return precoDosItens(db, moeda, itensTestes(db, chave, l));
}

PrecoItens precoDesenhosDe(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                           std::vector<std::pair<QString, int>> linhas)
{
    if (linhas.empty())
        return {};
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) { return a.first.toUtf8() < b.first.toUtf8(); });
    std::vector<LinhaDesenho> l;
    for (const auto& [tipo, quantidade] : linhas)
        l.push_back({tipo, QVariant(quantidade)});
    return precoDosItens(db, moeda, itensDesenhos(db, chave, classeDosDesenhos(db, modelo), l));
}

Reg_Aces linhaDoCompanheiro(const QString& familia, TipoCompanheiro c, const QString& qtdBombas)
{
    const QString f = familia.trimmed();
    Reg_Aces r;
    Inic_Reg_Aces(r);
    if (c == TipoCompanheiro::Testes) {
        r.ACESSORIO_PARA_BOMBA = QStringLiteral("TESTES E ENSAIOS");
        if (f == QLatin1String("V") || f == QLatin1String("B") || f == QLatin1String("S"))
            r.DESCRICAO = r.ACESSORIO_PARA_BOMBA;
        // The slurry page keeps whole pumps.
        if (f == QLatin1String("L")) {
            r.QUANTIDADE = QString::number(static_cast<qint64>(std::trunc(numeroLido(qtdBombas).value_or(0))));
        } else {
            r.QUANTIDADE = qtdBombas;
        }
        r.CA1 = QStringLiteral("COM");
        return r;
    }
    r.ACESSORIO_PARA_BOMBA = QStringLiteral("DESENHOS");
    r.QUANTIDADE = QStringLiteral("1");
    r.origemQuantidade = OrigemQuantidade::Conjunto;
    if (f == QLatin1String("V")) {
        r.DESCRICAO = QStringLiteral("JOGO DE DESENHOS");
        return r;
    }
    if (f != QLatin1String("S"))
        r.DESCRICAO = QStringLiteral("DESENHOS");
    r.CA1 = QStringLiteral("COM");
    return r;
}

bool companheiroComPreco(const QString& tipoDatasheet, const QString& modelo, TipoCompanheiro c)
{
    switch (conjuntoDaLinha(tipoDatasheet, modelo)) {
    case Conjunto::Horizontal:
    case Conjunto::Vertical:
    case Conjunto::Submersivel:
    case Conjunto::Submersa: return true;
    case Conjunto::Polpa: return c == TipoCompanheiro::Testes;
    case Conjunto::Pacote:
    case Conjunto::Nenhum: return false;
    }
    return false;
}

PrecoItens precoCompanheiro(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo,
                            TipoCompanheiro c)
{
    if (!companheiroComPreco(chave.tipoDatasheet, modelo, c))
        return {};
    return c == TipoCompanheiro::Testes ? precoTestes(db, chave, moeda) : precoDesenhos(db, chave, moeda, modelo);
}

} // namespace vortiga::escopo
