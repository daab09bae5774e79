// The foot of a simplified-proposal page: scope of supply, material values, prices and the
// closing sentence.
#include "documents/FaxPrecos.h"

#include "documents/FaxComum.h"
#include "db/Sql.h"
#include "proposals/Acessorios.h"
#include "documents/FolhasDados.h"
#include "text/Texto.h"

#include <algorithm>

namespace vortiga::documentos::fax {

namespace {

// Canvas units between two scope lines.
constexpr int kPassoEscopo = 100;

// A stored amount or fraction: nothing for a null, empty or non-numeric value.
std::optional<Decimal> decimal(const QVariant& v)
{
    const auto n = Formato::numero(v);
    return n ? Decimal::deDouble(*n) : std::nullopt;
}

Decimal decimalOuZero(const QVariant& v)
{
    return decimal(v).value_or(Decimal{});
}

// The price of a line's rows of one kind: each row's VALOR_UNITARIO x QUANTIDADE x FATOR x
// (1 - PERC_DESCONTO) x the charge factor, summed. A row is priced for all its units, as the
// price sheets count it; a row without a quantity counts one unit, one with quantity 0 none.
Decimal precoDoTipo(const QSqlDatabase& db, const QVariantList& chaveLinha, const QString& tipo, Decimal encargos)
{
    QVariantList valores = chaveLinha;
    valores << tipo;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT VALOR_UNITARIO, QUANTIDADE, FATOR, PERC_DESCONTO FROM ACESSORIO_LIN_PROPOSTA "
                                          "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                                          "AND ACESSORIO_PARA_BOMBA = ?"),
                           valores);
    Decimal total;
    while (q.next())
        total += decimalOuZero(q.value(0)) * decimal(q.value(1)).value_or(Decimal{1}) * decimalOuZero(q.value(2)) *
                 (Decimal{1} - decimalOuZero(q.value(3))) * encargos;
    return total;
}

// Appends `t` to the scope text: on the last line when the line and the text together hold at
// most `limite` characters (the ", " separator not counted), else on a new line. A text longer
// than a whole line is broken at blanks over as many lines as it needs (a word longer than the
// line stays whole). Nothing is ever left out, and the rows keep their order.
void acrescenta(EscopoFax& e, const QString& t, int limite)
{
    if (!e.linhas.isEmpty() && e.linhas.last().size() + t.size() <= limite) {
        if (!e.linhas.last().isEmpty())
            e.linhas.last() += QStringLiteral(", ");
        e.linhas.last() += t;
        return;
    }
    if (t.size() <= limite) {
        e.linhas << t;
        return;
    }
    QString linha;
    for (const QString& palavra : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > limite) {
            e.linhas << linha;
            linha.clear();
        }
        linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    if (!linha.isEmpty())
        e.linhas << linha;
}

} // namespace

bool temVinculo(const QSqlRecord& linha)
{
    const QString v = campo(linha, QStringLiteral("LINHA_VINCULO"));
    return !v.isEmpty() && v != QLatin1String("0");
}

PrecosFax precosDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, const QSqlRecord& linha,
                        const std::optional<QSqlRecord>& proposta, const QString& familia, bool testesSeparados)
{
    PrecosFax r;
    if (proposta)
        for (const char* c : {"PERCENTO_EMBALAGEM", "PERCENTO_FRETE", "PERCENTO_COMISSAO", "PERCENTO_ENCARGOS_FINAN",
                              "PERCENTO_OUTROS"})
            r.fatorEncargos += decimalOuZero(proposta->value(QLatin1String(c)));

    const QVariantList chaveLinha{campo(linha, QStringLiteral("NUM_PROPOSTA")),
                                  campo(linha, QStringLiteral("VERSAO_PROPOSTA")),
                                  linha.value(QStringLiteral("LINHA_PROPOSTA"))};
    const bool motorSubmerso = familia == QLatin1String("B") || familia == QLatin1String("S");
    r.motor = precoDoTipo(db, chaveLinha, motorSubmerso ? QStringLiteral("MOTOR") : QStringLiteral("ACIONADOR"),
                          r.fatorEncargos);
    r.testes = precoDoTipo(db, chaveLinha, QStringLiteral("TESTES E ENSAIOS"), r.fatorEncargos);
    r.supervisao = precoDoTipo(db, chaveLinha, QStringLiteral("SUPMONTAGEM"), r.fatorEncargos);

    // The supervision and the tests priced apart are the whole line's: each pump's price carries
    // its share of them, so that the unit price times the pumps plus the prices printed apart
    // make the line's total. A line without a number of pumps counts as one pump.
    if (const auto v = decimal(linha.value(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA")))) {
        const Decimal aparte = r.supervisao + (testesSeparados ? r.testes : Decimal{});
        const std::optional<double> qtd = Formato::numero(linha.value(QStringLiteral("QTD_BOMBAS")));
        const std::int64_t bombas = qtd && *qtd >= 1 ? std::int64_t(*qtd) : 1;
        r.bombas = int(bombas);
        r.unitario = *v - (bombas > 1 ? aparte / Decimal::deInteiro(bombas) : aparte);
    }

    r.temSobressalentes = temVinculo(linha);
    if (r.temSobressalentes) {
        bool ok = false;
        const int vinculo = campo(linha, QStringLiteral("LINHA_VINCULO")).trimmed().toInt(&ok);
        std::optional<QSqlRecord> s;
        if (ok)
            s = db::first(db,
                          QStringLiteral("SELECT VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                         "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                          {chave.numero, chave.versao, vinculo});
        r.sobressalentes = s ? decimal(s->value(0)) : std::optional<Decimal>(Decimal{});
    }
    return r;
}

bool linhaManual(const QSqlRecord& linha)
{
    return campo(linha, QStringLiteral("TIPO_SELECAO")).trimmed() == QLatin1String("S");
}

EscopoFax escopoDaLinha(const std::vector<QSqlRecord>& acessorios, const QString& familia, bool sobressalentes,
                        const std::function<QString(const QString&)>& traduz, bool linhaManual)
{
    EscopoFax e;
    for (const QSqlRecord& r : acessorios) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        if (familia == QLatin1String("H") && tipo == QLatin1String("ACIONADOR") &&
            campo(r, QStringLiteral("CA6")) == QLatin1String("MOTOR CLIENTE"))
            continue;
        if (familia == QLatin1String("B") && tipo == QLatin1String("MOTOR"))
            continue;
        QString descricao = campo(r, QStringLiteral("DESCRICAO"));
        if (descricao.isEmpty() && linhaManual)
            descricao = nomeDoAcessorio(tipo);
        if (descricao.isEmpty())
            continue;
        acrescenta(e, Capitaliza(traduz(descricao)), 100);
    }
    if (sobressalentes)
        acrescenta(e, traduz(QStringLiteral("Sobressalentes")), 110);
    return e;
}

void rodapeFax(PaginaFax& p, const CorpoFax& corpo)
{
    using namespace curvas;
    const auto& tr = p.traduz;
    const QString familia =
        corpo.familia.isEmpty() ? campo(p.registro, QStringLiteral("TIPO_DATASHEET")) : corpo.familia;

    if (!p.projetista())
        textoFax(p, 250, 5350, tr(QStringLiteral("Escopo de Fornecimento:")), 11, Negrito | Sublinhado);

    // Scope of supply.
    const std::vector<QSqlRecord> acessorios =
        acessoriosDaLinha(p.db, campo(p.registro, QStringLiteral("NUM_PROPOSTA")),
                          campo(p.registro, QStringLiteral("VERSAO_PROPOSTA")), p.registro.value(QStringLiteral("LINHA_PROPOSTA")));
    const EscopoFax escopo = escopoDaLinha(acessorios, familia, temVinculo(p.registro), tr, linhaManual(p.registro));
    for (qsizetype i = 0; i < escopo.linhas.size(); ++i)
        textoFax(p, 250, 5475 + int(i) * kPassoEscopo, escopo.linhas.at(i), 11, Normal);
    // The prices and the closing sentence go down by the scope lines beyond the two the page
    // leaves room for.
    const int desce = int(std::max<qsizetype>(0, escopo.linhas.size() - 2)) * kPassoEscopo;

    // Material values.
    int y = 4800;
    for (const QString& m : corpo.materiais) {
        textoFax(p, 1130, y, m, 10, Negrito | Italico);
        y += 100;
    }

    // Prices.
    const PrecosFax precos = precosDaLinha(p.db, p.pedido.chave, p.registro, p.proposta, familia, p.pedido.precoTestes);
    const int estilo = familia == QLatin1String("S") ? int(Normal) : Negrito | Italico;
    auto preco = [&](int x, int y, const QString& legenda, int xValor, const std::optional<Decimal>& v) {
        textoFax(p, x, y, tr(legenda), 12, estilo);
        if (v)
            textoFax(p, xValor, y, p.formato.dinheiro(*v), 12, estilo);
    };
    if (p.pedido.precoMotor && !precos.motor.ehZero())
        preco(2650, 5800 + desce, QStringLiteral("Preço do Motor"), 3400, precos.motor);
    const bool testes = p.pedido.precoTestes && !precos.testes.ehZero();
    if (testes)
        preco(250, 5950 + desce, QStringLiteral("Preço dos Testes"), 1300, precos.testes);
    if (!precos.supervisao.ehZero())
        preco(2450, 5950 + desce, QStringLiteral("Preço de Sup. de Montagem"), 3830, precos.supervisao);
    if (!p.projetista())
        preco(250, 5800 + desce, QStringLiteral("Preço Unit. Conjunto Motobomba"), 1870, precos.unitario);
    // The spare parts go one row under the tests price when both print, and so the closing
    // sentence goes one row lower.
    const int ySobressalentes = (testes ? 6100 : 5950) + desce;
    if (precos.temSobressalentes)
        preco(250, ySobressalentes, QStringLiteral("Preço de Sobressalentes"), 1450, precos.sobressalentes);

    if (!p.projetista()) {
        const int yFecho = (precos.temSobressalentes && testes ? 6250 : 6100) + desce;
        textoFax(p, 250, yFecho,
                 tr(QStringLiteral("As demais condições comerciais ")) + tr(QStringLiteral("estão descritas em nosso ")) +
                     tr(QStringLiteral("complemento comercial anexo.")),
                 11, Normal);
    }
}

} // namespace vortiga::documentos::fax
