#include "scope/PrecosDaGravacao.h"

#include "db/Sql.h"
#include "proposals/Fornecimento.h"
#include "proposals/Projeto.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <set>

namespace vortiga::escopo {

namespace {

// An amount with the decimals it holds, as the build-up sheet shows a row's price and total:
// "12.459,117" beside "24.918,234", never "12.459,12" beside a total worked out from more.
QString quantia(Decimal v) { return numero::quantiaExata(v); }

// A difference with its sign: "+25,00", "-25,00".
QString comSinal(Decimal v)
{
    return v > Decimal() ? QStringLiteral("+") + quantia(v) : quantia(v);
}

QString quantidade(qint64 q) { return numero::mostra(Decimal::deInteiro(q), 0); }

// "2 × 2.750,00 = 5.500,00": a row's quantity, unit price and total, as the build-up sheet shows them.
Mensagem conta(qint64 qtd, Decimal preco, Decimal total)
{
    return Mensagem("%1 × %2 = %3").arg(quantidade(qtd)).arg(quantia(preco)).arg(quantia(total));
}

// Lines one under the other, each a message of its own.
Mensagem juntas(const std::vector<Mensagem>& partes)
{
    Mensagem m;
    for (const Mensagem& p : partes)
        m = m.vazia() ? p : Mensagem("%1\n%2").parte(m).parte(p);
    return m;
}

} // namespace

Decimal TrocasDaLinha::somaDasLinhas() const
{
    Decimal s;
    for (const LinhaTrocada& l : linhas)
        s = s + l.diferenca();
    return s;
}

Mensagem TrocasDaLinha::aviso() const
{
    if (vazia() || projetista)
        return {};
    std::vector<Mensagem> partes;
    const QString prefixo = moeda.isEmpty() ? QString() : moeda + QLatin1Char(' ');
    // Why a row of the maker's has no price of its own now: the catalogue did not price it (it kept
    // the one it had, or has none), or it is priced on the build-up sheet and has no price there yet.
    const auto semPreco = [](const SemPrecoDoCatalogo& s) {
        if (s.comPreco)
            return s.motivo;
        if (s.naPlanilha)
            return s.motivo.vazia() ? Mensagem("preço a definir na planilha de preços")
                                    : Mensagem("preço a definir na planilha de preços; %1").parte(s.motivo);
        return s.mantido ? Mensagem("sem preço no catálogo (%1): mantém o preço que tinha").parte(s.motivo)
                         : Mensagem("sem preço no catálogo (%1): somado como 0").parte(s.motivo);
    };
    const auto doCatalogo = [this](const QString& chave) -> const SemPrecoDoCatalogo* {
        for (const SemPrecoDoCatalogo& s : semCatalogo)
            if (s.chave == chave)
                return &s;
        return nullptr;
    };
    if (!linhas.empty() || precoAntes != precoDepois) {
        partes.push_back(acao == AcaoPreco::Exclusao ? Mensagem("Preços do item %1 mudados pela exclusão:").arg(linha)
                                                     : Mensagem("Preços do item %1 mudados pela gravação:").arg(linha));
        for (const LinhaTrocada& l : linhas) {
            const Mensagem antes = conta(l.qtdAntes, l.precoAntes, l.totalAntes);
            const Mensagem depois = conta(l.qtdDepois, l.precoDepois, l.totalDepois);
            const QString dif = comSinal(l.diferenca());
            Mensagem m;
            switch (l.troca) {
            case TipoTroca::Acrescentado: m = Mensagem("%1: acrescentado, %2 (%3)").termo(l.item).parte(depois).arg(dif); break;
            case TipoTroca::DoCliente:
                m = Mensagem("%1: retirado, o cliente o fornece, %2 (%3)").termo(l.item).parte(antes).arg(dif);
                break;
            case TipoTroca::NaoIncluido: m = Mensagem("%1: retirado, não incluído, %2 (%3)").termo(l.item).parte(antes).arg(dif); break;
            case TipoTroca::NoConjunto:
                m = Mensagem("%1: retirado, o preço do conjunto o inclui, %2 (%3)").termo(l.item).parte(antes).arg(dif);
                break;
            case TipoTroca::SemPreco: m = Mensagem("%1: sem preço, era %2 (%3)").termo(l.item).parte(antes).arg(dif); break;
            case TipoTroca::Alterado: m = Mensagem("%1: %2 → %3 (%4)").termo(l.item).parte(antes).parte(depois).arg(dif); break;
            }
            // A row the catalogue did not price is named once: its change with why.
            if (const SemPrecoDoCatalogo* s = doCatalogo(l.chave))
                m = Mensagem("%1; %2").parte(m).parte(semPreco(*s));
            partes.push_back(m);
        }
        if (!encargos.ehZero())
            partes.push_back(Mensagem("Encargos sobre essas mudanças, com os centavos cortados do total: %1").arg(comSinal(encargos)));
        if (!foraDasLinhas.ehZero())
            partes.push_back(Mensagem("Diferença do preço gravado antes para o das linhas do item: %1").arg(comSinal(foraDasLinhas)));
        partes.push_back(Mensagem("O item %1 passa de %2 a %3 (%4).")
                             .arg(linha)
                             .arg(prefixo + quantia(precoAntes))
                             .arg(prefixo + quantia(precoDepois))
                             .arg(comSinal(precoDepois - precoAntes)));
    }
    for (const SemPrecoDoCatalogo& s : semCatalogo) {
        if (std::any_of(linhas.begin(), linhas.end(), [&](const LinhaTrocada& l) { return l.chave == s.chave; }))
            continue;
        const Decimal preco = s.mantido ? *s.mantido * s.fator : Decimal();
        const Mensagem c = conta(s.quantidade, preco, preco * Decimal::deInteiro(s.quantidade));
        if (s.comPreco) {
            // Its price unchanged: only what it lacks.
            partes.push_back(Mensagem("%1: %2.").termo(s.item).parte(s.motivo));
            continue;
        }
        partes.push_back(s.naPlanilha ? Mensagem("%1: sem preço, %2, %3.").termo(s.item).parte(c).parte(semPreco(s))
                                      : Mensagem("%1: %2, %3.").termo(s.item).parte(semPreco(s)).parte(c));
    }
    // Written at once, beside the page: the page's "Cancelar" leaves it as written.
    if (jaGravado)
        partes.push_back(Mensagem("Já gravado: o \"Cancelar\" da página de acessórios não o desfaz."));
    return juntas(partes);
}

PrecosDaGravacao::PrecosDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, AcaoPreco acao, const LidoDaLinha& lido)
    : PrecosDaGravacao(db, chave, acao, lido, leLinhaDoEscopo(db, chave, true))
{
}

PrecosDaGravacao::PrecosDaGravacao(const QSqlDatabase& db, const ChaveLinha& chave, AcaoPreco acao, const LidoDaLinha& lido,
                                   const LinhaDoEscopo& agora)
    : db_(db), chave_(chave), acao_(acao), precos_(db, chave.numero, chave.versao, chave.linha, agora.linha)
{
    // Before anything is written: what the window read is what is stored.
    confereLido(lido, agora.lido, chave);
    antes_ = retrata(agora.linha);
}

TrocasDaLinha PrecosDaGravacao::conclui(std::vector<SemPrecoDoCatalogo> semPreco, std::optional<LinhaDoEscopo> lida)
{
    LinhaDoEscopo agora = lida ? std::move(*lida) : leLinhaDoEscopo(db_, chave_);
    // The line's price written: its row as it is now, read in the round trip of the totals' write.
    if (std::optional<std::vector<QSqlQuery>> q = precos_.atualiza(agora.linha, pedidosLinhaDoEscopo(db_, chave_)))
        agora = linhaDoEscopoDe(chave_, *q);
    TrocasDaLinha t = compara(retrata(agora.linha), std::move(semPreco));
    t.lido = std::move(agora.lido);
    return t;
}

PrecosDaGravacao::Retrato PrecosDaGravacao::retrata(const precos::LinhaLida& lida) const
{
    Retrato r;
    r.moeda = db::text(lida.proposta, QStringLiteral("MOEDA"));
    if (!lida.linha)
        return r;
    const QSqlRecord& l = *lida.linha;
    const QString onde = QStringLiteral("%1 / %2 / %3").arg(chave_.numero, chave_.versao).arg(chave_.linha);
    r.preco = precos::decimalGuardado(l.value(QStringLiteral("VALOR_UNITARIO")), QStringLiteral("LINHA_PROPOSTA"),
                                      QStringLiteral("VALOR_UNITARIO"), onde);
    const precos::RegraPreco regra = precos::regraDaLinha(db::text(l, QStringLiteral("TIPO_SELECAO")));
    const QString familia = l.value(QStringLiteral("TIPO_DATASHEET")).toString();
    std::vector<QSqlRecord> daFamilia;
    for (const QSqlRecord& a : lida.acessorios)
        if (a.value(QStringLiteral("TIPO_DATASHEET")).toString() == familia)
            daFamilia.push_back(a);
    const precos::ItensDaLinha itens = precos::itensDaLinha(daFamilia, chave_.numero, chave_.versao, chave_.linha, familia, regra, false);
    for (const precos::ItemPreco& i : itens.itens)
        r.itens.emplace(i.chave, i);
    for (const QSqlRecord& a : daFamilia)
        r.linhas.emplace(a.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString(), a);
    if (const std::optional<precos::PrecoLinha> p = precos::precoDasLinhas(lida, chave_.numero, chave_.versao, chave_.linha))
        r.dasLinhas = p->total;
    return r;
}

namespace {

// A row of the maker's as it stands, to tell a row that comes without a price from one that already
// stood so: its item code, its unit price (empty: none) and its quantity.
struct Situacao {
    bool doFabricante = false;
    QString codigo;
    std::optional<double> preco, quantidade;
    bool operator==(const Situacao&) const = default;
};

std::optional<double> numeroDe(const QVariant& v)
{
    bool ok = false;
    const double x = v.toDouble(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<double>(x);
}

Situacao situacao(const QSqlRecord& r)
{
    return {propostas::fornecedor(r) == propostas::Fornecedor::Fabricante, r.value(QStringLiteral("CODIGO_SYMIX")).toString().trimmed(),
            numeroDe(r.value(QStringLiteral("VALOR_UNITARIO"))), numeroDe(r.value(QStringLiteral("QUANTIDADE")))};
}

} // namespace

TrocasDaLinha PrecosDaGravacao::compara(const Retrato& depois, std::vector<SemPrecoDoCatalogo> semPreco) const
{
    TrocasDaLinha t;
    t.linha = chave_.linha;
    t.moeda = depois.moeda;
    t.acao = acao_;
    t.projetista = chave_.numero == propostas::kNumProjeto;
    t.precoAntes = antes_.preco;
    t.precoDepois = depois.preco;

    // Whose each row of the line's family letter is now, to say why a row left the line's price.
    const std::map<QString, QSqlRecord>& escritas = depois.linhas;

    std::set<QString, bool (*)(const QString&, const QString&)> chaves(
        [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    for (const auto& [k, _] : antes_.itens)
        chaves.insert(k);
    for (const auto& [k, _] : depois.itens)
        chaves.insert(k);
    for (const QString& k : chaves) {
        const auto a = antes_.itens.find(k);
        const auto d = depois.itens.find(k);
        LinhaTrocada l;
        l.chave = k;
        if (a != antes_.itens.end()) {
            l.item = a->second.descricao;
            l.qtdAntes = a->second.quantidade;
            l.precoAntes = a->second.valorComDesconto();
            l.totalAntes = a->second.total();
        }
        if (d != depois.itens.end()) {
            l.item = d->second.descricao;
            l.qtdDepois = d->second.quantidade;
            l.precoDepois = d->second.valorComDesconto();
            l.totalDepois = d->second.total();
        }
        // A row of no price that comes or goes (a gauge, a service the sheet prices later) changes
        // nothing of the line's price and is not named; one of another quantity is.
        const bool emAmbas = a != antes_.itens.end() && d != depois.itens.end();
        if (l.totalAntes == l.totalDepois && l.precoAntes == l.precoDepois && !(emAmbas && l.qtdAntes != l.qtdDepois))
            continue;
        const bool antesNoPreco = a != antes_.itens.end() && !l.totalAntes.ehZero();
        const bool depoisNoPreco = d != depois.itens.end() && !l.totalDepois.ehZero();
        if (depoisNoPreco && !antesNoPreco) {
            l.troca = TipoTroca::Acrescentado;
        } else if (antesNoPreco && !depoisNoPreco) {
            const auto e = escritas.find(k);
            const auto luva = escritas.find(QStringLiteral("LUVA ELASTICA"));
            if (e == escritas.end()) {
                // A guard goes with its coupling: the client's coupling comes with his guard.
                const bool guardaDoCliente = k == QLatin1String("PROTETOR") && luva != escritas.end() &&
                                             propostas::fornecedor(luva->second) == propostas::Fornecedor::Cliente;
                l.troca = guardaDoCliente ? TipoTroca::DoCliente : TipoTroca::NaoIncluido;
            } else {
                switch (propostas::fornecedor(e->second)) {
                case propostas::Fornecedor::Cliente: l.troca = TipoTroca::DoCliente; break;
                case propostas::Fornecedor::NaoIncluso: l.troca = TipoTroca::NaoIncluido; break;
                case propostas::Fornecedor::Fabricante:
                    l.troca = e->second.value(QStringLiteral("VALOR_UNITARIO")).isNull() ? TipoTroca::NoConjunto : TipoTroca::SemPreco;
                    break;
                }
            }
        }
        t.linhas.push_back(l);
    }

    // The rows written without a price of their own: each named when it comes so, or changes, not
    // again at every save that leaves it as it stood; a row left to price on the sheet only when the
    // line's price holds it (a row of quantity 0, or one the price passes over, waits for nothing).
    for (SemPrecoDoCatalogo& s : semPreco) {
        const auto a = antes_.linhas.find(s.chave);
        const auto d = depois.linhas.find(s.chave);
        const bool mudou = std::any_of(t.linhas.begin(), t.linhas.end(), [&](const LinhaTrocada& l) { return l.chave == s.chave; });
        const bool comoEstava = a != antes_.linhas.end() && d != depois.linhas.end() && situacao(a->second) == situacao(d->second);
        if (comoEstava && !mudou)
            continue;
        // A row left to price on the sheet is named when it comes into the line's price without a
        // price (or loses the one it had), not when only its quantity changes at no price.
        const auto a0 = antes_.itens.find(s.chave);
        if (s.naPlanilha && (!depois.itens.count(s.chave) || (a0 != antes_.itens.end() && a0->second.valorComDesconto().ehZero())))
            continue;
        t.semCatalogo.push_back(std::move(s));
    }

    // What the rows made the price before and after (nothing without priced rows).
    const Decimal antes = antes_.dasLinhas.value_or(Decimal());
    const Decimal agora = depois.dasLinhas.value_or(Decimal());
    t.encargos = (agora - antes) - t.somaDasLinhas();
    t.foraDasLinhas = (t.precoDepois - t.precoAntes) - (agora - antes);
    return t;
}

} // namespace vortiga::escopo
