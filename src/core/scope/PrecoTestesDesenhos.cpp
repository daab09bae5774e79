#include "scope/PrecoTestesDesenhos.h"

#include "db/Sql.h"
#include "scope/Conjuntos.h"
#include "scope/ListaDesenhos.h"
#include "scope/ProgramaTestes.h"

#include <QSqlQuery>

#include <cmath>
#include <vector>

namespace vortiga::escopo {

namespace {

QString chaveTexto(const ChaveLinha& c)
{
    return QStringLiteral("%1/%2/%3").arg(c.numero, c.versao).arg(c.linha);
}

// The catalogue price of `codigo` in the currency's column; nothing when the code is empty, not in
// the catalogue or without a price there.
std::optional<Decimal> precoItem(const QSqlDatabase& db, const QString& codigo, const QString& moeda)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    const QString coluna = colunaPreco(moeda); // from a fixed list, never from the user
    const QVariant v =
        db::scalar(db, QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(coluna), {codigo});
    const std::optional<double> n = db::finiteNumber(v, QStringLiteral("ACESSORIOS"), coluna, codigo);
    if (!n)
        return std::nullopt;
    const std::optional<Decimal> d = Decimal::deDouble(*n);
    if (!d)
        throw db::DataError::badValue(QStringLiteral("ACESSORIOS"), coluna, v.toString(), codigo);
    return d;
}

// Adds the price of `codigo` times `vezes` to the total, or names the item among those without price.
void soma(const QSqlDatabase& db, PrecoItens& r, const QString& codigo, const QString& nome, const QString& moeda,
          int vezes = 1)
{
    if (const std::optional<Decimal> p = precoItem(db, codigo, moeda)) {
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

PrecoItens precoTestes(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda)
{
    struct Linha {
        QString tipo, inspecao, detalhe;
    };
    std::vector<Linha> linhas;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE "
                                              "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                                              "ORDER BY TIPO_TESTE"),
                               {chave.numero, chave.versao, chave.linha});
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString()});
    }

    PrecoItens r;
    for (const Linha& l : linhas) {
        const std::optional<QString> coluna = colunaCodigoTeste(l.inspecao);
        if (!coluna)
            throw db::DataError::badValue(QStringLiteral("SIMPLES_PCQ"), QStringLiteral("TIPO_INSPECAO"), l.inspecao,
                                          chaveTexto(chave) + QLatin1Char('/') + l.tipo);
        // Each method word is priced once: a Strip-Test of three words three times.
        for (const QString& palavra : l.detalhe.split(kSeparadorMetodos)) {
            const QString codigo =
                db::scalar(db,
                           QStringLiteral("SELECT %1 FROM TIPO_TESTE WHERE TIPO_TESTE = ? AND METODO_TESTE = ?").arg(*coluna),
                           {l.tipo, palavra})
                    .toString();
            soma(db, r, codigo, QStringLiteral("%1 %2 %3").arg(l.tipo, palavra, l.inspecao), moeda);
        }
    }
    return r;
}

PrecoItens precoDesenhos(const QSqlDatabase& db, const ChaveLinha& chave, const QString& moeda, const QString& modelo)
{
    struct Linha {
        QString tipo;
        QVariant quantidade;
    };
    std::vector<Linha> linhas;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT TIPO_DESENHO, QTD_DESENHOS FROM SIMPLES_DESENHO WHERE NUM_PROPOSTA = ? "
                                              "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_DESENHO"),
                               {chave.numero, chave.versao, chave.linha});
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1)});
    }

    PrecoItens r;
    if (linhas.empty())
        return r;
    db::requireColumns(db, QStringLiteral("MODELO_BOMBAS"), {QStringLiteral("CLASSE_BOMBA")});
    const QString classe =
        db::scalar(db, QStringLiteral("SELECT CLASSE_BOMBA FROM MODELO_BOMBAS WHERE MODELO = ?"), {modelo}).toString().trimmed();
    const QString coluna = classe == QLatin1String("STD")   ? QStringLiteral("COD_SYMIX_DESENHO_STD")
                           : classe == QLatin1String("ESP") ? QStringLiteral("COD_SYMIX_DESENHO_ESP")
                                                            : QString();
    for (const Linha& l : linhas) {
        const QString nomeLinha = chaveTexto(chave) + QLatin1Char('/') + l.tipo;
        const std::optional<double> n =
            db::finiteNumber(l.quantidade, QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("QTD_DESENHOS"), nomeLinha);
        if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9)
            throw db::DataError::badValue(QStringLiteral("SIMPLES_DESENHO"), QStringLiteral("QTD_DESENHOS"),
                                          l.quantidade.toString(), nomeLinha);
        const int quantidade = static_cast<int>(*n);
        if (quantidade <= 0)
            continue;
        // The kind's own item for the first copies: looked up afresh for every kind.
        QString codigo;
        if (!coluna.isEmpty())
            codigo = db::scalar(db, QStringLiteral("SELECT %1 FROM TIPO_DESENHO WHERE TIPO_DESENHO = ?").arg(coluna), {l.tipo})
                         .toString();
        soma(db, r, codigo, l.tipo, moeda);
        if (quantidade > kCopiasIncluidas) {
            const QString copia = l.tipo == kDesenhoDataBook ? kCopiaDataBook : kCopiaDesenho;
            soma(db, r, copia, l.tipo, moeda, quantidade - kCopiasIncluidas);
        }
    }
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
