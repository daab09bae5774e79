/*
 * Builds the price sheets of a proposal from its stored rows, lets their cells be edited, computes
 * and formats their totals, and writes the changes back. montaPlanilha reads the rows and keeps
 * two references beside the working data: a text snapshot of what was stored (lido) and the
 * editable values as first shown (inicial). Edits go through editaCelula or aplicaFatores, which
 * undo themselves when a total leaves the money limit. gravaPlanilha then compares inicial with
 * the present values to find out whether and what to write, and compares lido with the database,
 * under lock, to refuse a save over someone else's change. Totals are not cached: they are
 * recomputed from the items, the charges and the rounding value at each request.
 */
#include "pricing/PlanilhaPrecos.h"

#include "db/Memoria.h"
#include "db/Sql.h"
#include "proposals/Acesso.h"
#include "proposals/Linhas.h"
#include "proposals/Projeto.h"
#include "text/Numero.h"
#include "translation/Dicionario.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace vortiga::precos {

namespace {

const QString kAcessorios = QStringLiteral("ACESSORIO_LIN_PROPOSTA");
const QString kPecas = QStringLiteral("SOBRESSALENTES");
const QString kLinhas = QStringLiteral("LINHA_PROPOSTA");
const QString kProposta = QStringLiteral("PROPOSTA");

// Widest descriptions the tables keep.
constexpr int kDescricaoAcessorio = 255;
constexpr int kDescricaoPeca = 60;

QString traduz(const Tradutor& tr, const QString& t)
{
    // Without a translator the text is returned as stored, so the functions taking one also work
    // untranslated.
    return tr ? tr(t) : t;
}

// A stored value (a row's description) as every form shows it: its row, else its capitals' row.
QString traduzValor(const Tradutor& tr, const QString& t)
{
    // The vortiga:: prefix, with the arguments in the other order, picks the shared function
    // instead of this one of the same name.
    return tr ? vortiga::traduzValor(t, tr) : t;
}

QString traduz(const Tradutor& tr, const Mensagem& m)
{
    return tr ? m.texto(tr) : m.texto();
}

QString textoNumero(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Twelve significant digits without trailing zeros: 1750.0 is shown as 1750. A stored text
    // that is not a finite number is kept as it is, and a null gives an empty text.
    return ok && std::isfinite(d) ? QString::number(d, 'g', 12) : v.toString();
}

// "0,0###" and the like: at least `minimo` places, at most `maximo`, the interface language's decimal
// mark, no thousands.
QString comCasas(Decimal v, int minimo, int maximo)
{
    const QChar marca = numero::separadores().decimal;
    // Written with the maximum number of places, then shortened: with 1 to 4 places, 1.25 goes
    // from 1,2500 to 1,25, and 2 goes from 2,0000 to 2,0. The loop stops at the minimum, so the
    // decimal mark itself is not reached.
    QString t = v.textoLocal(maximo, marca);
    const int virgula = int(t.indexOf(marca));
    while (t.size() - virgula - 1 > minimo && t.endsWith(QLatin1Char('0')))
        t.chop(1);
    return t;
}

} // namespace

QString FolhaPrecos::nome() const
{
    return QStringLiteral("Item %1").arg(linha);
}

Mensagem FolhaPrecos::rotuloTotal() const
{
    // The label is put together as one template before its values are given. The marker of the
    // linked item is %3 after an alternative and %2 without one, so the arg calls below must
    // follow the same order as the markers: the item, the item it is an alternative to, the linked
    // item.
    QString modelo = QStringLiteral("Total do Item %1");
    if (alternativa())
        modelo += QStringLiteral(" (Alternativa do item %2)");
    const bool comVinculo = sobressalentes() && !linhaVinculo.trimmed().isEmpty();
    if (comVinculo)
        modelo += alternativa() ? QStringLiteral(" - Sobressalentes do item %3") : QStringLiteral(" - Sobressalentes do item %2");
    Mensagem m(modelo);
    m.arg(linha);
    if (alternativa())
        m.arg(linhaRefAltern);
    if (comVinculo)
        m.arg(linhaVinculo.trimmed());
    return m;
}

int FolhaPrecos::supervisao() const
{
    // Gives the index of the first such row in itens, not a line number, and -1 when the sheet has
    // none.
    for (size_t i = 0; i < itens.size(); ++i)
        if (!itens[i].chave.isEmpty() && itens[i].chave == QLatin1String("SUPMONTAGEM"))
            return int(i);
    return -1;
}

int FolhaPrecos::bombas() const
{
    // The quantity of the pump row wins over the count stored in the line, so editing that
    // quantity changes the price of one set at once. The cast to int holds for typed quantities
    // because campoNumero limits them to the range of int.
    for (const ItemPreco& i : itens)
        if (i.chave == QLatin1String("BOMBA"))
            return int(i.quantidade);
    return qtdBombas;
}

int PlanilhaPrecos::folhaDosPercentuais() const
{
    // The first sheet with items that takes the proposal's charges is the one where they can be
    // edited. A result of -1 means that no sheet uses them, and callers rely on that to skip
    // checking, comparing and writing those charges.
    for (size_t i = 0; i < folhas.size(); ++i)
        if (!folhas[i].vazia() && !folhas[i].encargosProprios())
            return int(i);
    return -1;
}

EncargosLinha PlanilhaPrecos::encargosDaFolha(int folha) const
{
    if (folha < 0 || folha >= int(folhas.size()))
        return {};
    // Works on a copy: the proposal's percentages are laid over it when the line has none of its
    // own, and the other fields stay those of the line. Reading f.encargos.percentuais directly
    // would miss the proposal's values for such a line.
    EncargosLinha e = folhas[size_t(folha)].encargos;
    if (!e.proprios) {
        e.percentuais = percentuais;
        e.padrao = percentuaisPadrao;
    }
    return e;
}

TotaisFolha PlanilhaPrecos::totais(int folha) const
{
    // A bad index or an empty sheet gives zero totals. The price an empty sheet's line holds in
    // the database comes from totalDaLinha instead. The calculation can throw
    // Decimal::ForaDoAlcance.
    if (folha < 0 || folha >= int(folhas.size()) || folhas[size_t(folha)].vazia())
        return {};
    const FolhaPrecos& f = folhas[size_t(folha)];
    return calculaPreco(f.itens, encargosDaFolha(folha), f.arredondamento, f.bombas(), f.sobressalentes());
}

EditavelPlanilha PlanilhaPrecos::editavel() const
{
    // Takes just what a user can change: the proposal's percentages and, per sheet, the items, the
    // rounding value and the line's percentages. The tuple order matters, as
    // linhasComPrecoDiferente, escrevePlanilha and the comparison below unpack it by position.
    EditavelPlanilha e;
    e.percentuais = percentuais;
    for (const FolhaPrecos& f : folhas)
        e.folhas.emplace_back(f.itens, f.arredondamento, f.encargos.percentuais);
    return e;
}

bool PlanilhaPrecos::digitada() const
{
    // Without a first snapshot nothing counts as typed, whereas alterada takes the same case as
    // changed.
    return inicial && !(*inicial == editavel());
}

bool PlanilhaPrecos::alterada() const
{
    // True also when nothing was typed but a stored price differs from the computed one, so that
    // saving such sheets corrects the stored price.
    return !inicial || !(*inicial == editavel()) || !linhasComPrecoDiferente().empty();
}

std::vector<int> PlanilhaPrecos::linhasComPrecoDiferente() const
{
    // The sheets as they were read (or last written back): what is typed since is a change of the
    // user's, not a stored difference.
    const PlanilhaPrecos* lida = this;
    std::optional<PlanilhaPrecos> comoLida;
    // The copy is needed only when something was typed; otherwise the present sheets are what was
    // read. The count of sheets must match because the loop pairs them by position.
    if (inicial && inicial->folhas.size() == folhas.size() && !(*inicial == editavel())) {
        comoLida = *this;
        comoLida->percentuais = inicial->percentuais;
        // Puts the three editable parts of the sheet back to their first values. The rest of the
        // copy, such as the stored row, is not editable and stays.
        for (size_t n = 0; n < folhas.size(); ++n)
            std::tie(comoLida->folhas[n].itens, comoLida->folhas[n].arredondamento, comoLida->folhas[n].encargos.percentuais) =
                inicial->folhas[n];
        lida = &*comoLida;
    }
    std::vector<int> r;
    // Recomputes the price from the values as read and sets it against the line's stored row.
    // Empty sheets are left out because they compute no price. The result holds line numbers, not
    // sheet indexes.
    for (size_t n = 0; n < folhas.size(); ++n)
        if (!folhas[n].vazia() && !guardaOPreco(folhas[n].guardada, precoDaLinha(*lida, int(n))))
            r.push_back(folhas[n].linha);
    return r;
}

bool EditavelPlanilha::operator==(const EditavelPlanilha& o) const
{
    // The comparison is by value, so a figure typed and then typed back counts as no change.
    if (percentuais != o.percentuais || folhas.size() != o.folhas.size())
        return false;
    for (size_t i = 0; i < folhas.size(); ++i) {
        const auto& [itensA, arrA, encA] = folhas[i];
        const auto& [itensB, arrB, encB] = o.folhas[i];
        if (arrA != arrB || encA != encB || itensA.size() != itensB.size())
            return false;
        for (size_t k = 0; k < itensA.size(); ++k) {
            const ItemPreco& x = itensA[k];
            const ItemPreco& y = itensB[k];
            // Rows are paired by position and compared by the five fields a user can edit. Keys,
            // sequence numbers and the stored description are left out, since no edit touches
            // them.
            if (x.quantidade != y.quantidade || x.descricao != y.descricao || x.preco != y.preco || x.fator != y.fator ||
                x.desconto != y.desconto)
                return false;
        }
    }
    return true;
}

Decimal PlanilhaPrecos::totalDaLinha(int folha) const
{
    if (folha < 0 || folha >= int(folhas.size()))
        return {};
    const FolhaPrecos& f = folhas[size_t(folha)];
    // A line without items counts with the price stored in its row, so lines priced outside the
    // sheet still enter the proposal's totals.
    return f.vazia() ? f.totalGuardado : totais(folha).total;
}

Decimal PlanilhaPrecos::totalBasico() const
{
    // Alternative lines are left out here and summed apart by totalAlternativo, so that the same
    // supply is not counted twice. Both sums can throw Decimal::ForaDoAlcance.
    Decimal s;
    for (size_t i = 0; i < folhas.size(); ++i)
        if (!folhas[i].alternativa())
            s += totalDaLinha(int(i));
    return s;
}

Decimal PlanilhaPrecos::totalAlternativo() const
{
    Decimal s;
    for (size_t i = 0; i < folhas.size(); ++i)
        if (folhas[i].alternativa())
            s += totalDaLinha(int(i));
    return s;
}

bool PlanilhaPrecos::temAlternativa() const
{
    return std::any_of(folhas.begin(), folhas.end(), [](const FolhaPrecos& f) { return f.alternativa(); });
}

int PlanilhaPrecos::folhaDaLinha(int linha) const
{
    // Turns a line number, as users see it, into an index of folhas; -1 when no sheet has that
    // line.
    for (size_t i = 0; i < folhas.size(); ++i)
        if (folhas[i].linha == linha)
            return int(i);
    return -1;
}

int PlanilhaPrecos::maiorLinha() const
{
    // Gives 0 when there are no sheets. escolheImpressao takes the number after this one as the
    // answer for the summary.
    int m = 0;
    for (const FolhaPrecos& f : folhas)
        m = std::max(m, f.linha);
    return m;
}

// True when every figure of the sheets can be computed (no total beyond the range of Decimal).
bool calculavel(const PlanilhaPrecos& p)
{
    try {
        // The results are thrown away: the question is whether computing them raises the
        // exception. The two sums come after the sheets because they can overflow even when each
        // sheet fits.
        for (size_t i = 0; i < p.folhas.size(); ++i)
            (void)p.totais(int(i));
        (void)p.totalBasico();
        (void)p.totalAlternativo();
        return true;
    } catch (const Decimal::ForaDoAlcance&) {
        return false;
    }
}

QString textoLimiteDinheiro()
{
    const numero::Separadores sep = numero::separadores();
    return kValorMaximoDigitado.textoLocal(2, sep.decimal, sep.milhar);
}

bool alemDoLimite(const Decimal& valor)
{
    // The limit itself is still accepted, with either sign.
    return valor > kValorMaximoDigitado || valor < -kValorMaximoDigitado;
}

numero::Campo campoDinheiro(bool sinal)
{
    const double limite = kValorMaximoDigitado.paraDouble();
    if (sinal)
        return numero::Campo::comSinal(2).entre(-limite, limite);
    return numero::Campo::decimal(2).entre({}, limite);
}

numero::Campo campoNumero(TipoNumero tipo)
{
    switch (tipo) {
    // Stops at the largest int because the pump count is cast to int in FolhaPrecos::bombas.
    case TipoNumero::Quantidade: return numero::Campo::inteiro().entre(0, std::numeric_limits<int>::max());
    // A price, a UPK or a rounding value takes the cents the sheet shows and prints, no more.
    case TipoNumero::Valor: return campoDinheiro(true);
    // No limits here: a cell may hold a factor of 0, which marks a row that aplicaFatores leaves
    // alone.
    case TipoNumero::Fator: return numero::Campo::comSinal();
    // A negative factor or percentage is refused by its limits, which the refusal names.
    case TipoNumero::FatorAplicado: return numero::Campo::comSinal();
    // Limits are in the units typed, 0 to 100. leNumeroDigitado turns the number into a fraction
    // afterwards.
    case TipoNumero::Percentual: return numero::Campo::comSinal().entre(0, 100).percentual();
    }
    return {};
}

NumeroDigitado leNumeroDigitado(const QString& texto, TipoNumero tipo)
{
    NumeroDigitado n;
    n.leitura = numero::le(texto, campoNumero(tipo));
    if (!n.leitura.lido()) {
        // Sorts the reader's reasons into two kinds. A refused sign counts as out of range, since
        // the text was a number, except for a quantity, where it is reported as not being a
        // number.
        n.recusa = n.leitura.motivo == numero::Motivo::Minimo || n.leitura.motivo == numero::Motivo::Maximo ||
                           (n.leitura.motivo == numero::Motivo::Sinal && tipo != TipoNumero::Quantidade)
                       ? RecusaNumero::ForaDaFaixa
                       : RecusaNumero::NaoNumero;
        return n;
    }
    // An empty text is 0.
    const Decimal d = n.leitura.valor ? n.leitura.decimal.value_or(Decimal()) : Decimal();
    // The reader got a number that Decimal cannot hold. The reason is changed to the maximum so
    // that the message built later by recusaDigitado speaks of a limit.
    if (n.leitura.valor && !n.leitura.decimal) {
        n.leitura.motivo = numero::Motivo::Maximo;
        n.recusa = RecusaNumero::ForaDaFaixa;
        return n;
    }
    switch (tipo) {
    // Percentages are kept as fractions: 12,5 typed becomes 0.125. textoPercentual does the
    // reverse for editing.
    case TipoNumero::Percentual: n.valor = d / Decimal(100); return n;
    case TipoNumero::FatorAplicado:
        // An empty text is refused here too, as it was read as 0. The reading itself stays marked
        // as successful, which is how recusaDigitado recognises this case.
        if (d <= Decimal()) {
            n.recusa = RecusaNumero::ForaDaFaixa;
            return n;
        }
        break;
    case TipoNumero::Quantidade:
    case TipoNumero::Valor:
    case TipoNumero::Fator: break;
    }
    n.valor = d;
    return n;
}

Mensagem recusaDigitado(const NumeroDigitado& n, const QString& texto, TipoNumero tipo, const QString& rotulo)
{
    // A value that was accepted has no refusal, so the message is empty. Pass the same text and
    // type that were given to leNumeroDigitado, since the limits named are rebuilt from the type.
    if (n.valor)
        return {};
    if (n.leitura.lido()) // read, but not a factor above 0
        return Mensagem("\"%1\" aceita só valores maiores que zero: \"%2\" não foi lido.").termo(rotulo).arg(texto.trimmed());
    return numero::recusa(n.leitura, rotulo, campoNumero(tipo));
}

std::optional<Decimal> leNumero(const QString& texto, TipoNumero tipo)
{
    return leNumeroDigitado(texto, tipo).valor;
}

Mensagem recusaNumero(const NumeroDigitado& n, const QString& texto, const char* naoNumero, const char* foraDaFaixa)
{
    // The caller supplies both sentences, and each must have one marker for the typed text.
    return Mensagem(n.recusa == RecusaNumero::ForaDaFaixa ? foraDaFaixa : naoNumero).arg(texto);
}

Mensagem recusaValor(const NumeroDigitado& n, const QString& texto, const char* naoNumero)
{
    if (n.recusa != RecusaNumero::ForaDaFaixa)
        return Mensagem(naoNumero).arg(texto);
    const QString limite = textoLimiteDinheiro();
    // The one limit fills both ends of the range, as %2 stands twice in the sentence.
    return Mensagem("O valor \"%1\" passa do limite: a planilha aceita valores de -%2 a %2.").arg(numero::citado(texto)).arg(limite);
}

QString textoPercentual(Decimal fracao)
{
    return numero::mostra(fracao * Decimal(100), -1);
}

std::optional<Mensagem> aplicaFatores(PlanilhaPrecos& p, const QString& fator, const QString& desconto)
{
    // Both texts are read before a sheet is touched, so a refused factor or discount leaves
    // nothing to undo.
    const NumeroDigitado f = leNumeroDigitado(fator, TipoNumero::FatorAplicado);
    if (!f.valor)
        return recusaDigitado(f, fator, TipoNumero::FatorAplicado, QStringLiteral("Fator"));
    const NumeroDigitado d = leNumeroDigitado(desconto, TipoNumero::Percentual);
    if (!d.valor)
        return recusaDigitado(d, desconto, TipoNumero::Percentual, QStringLiteral("Desconto"));
    // Kept whole because the change runs over all the sheets and must be undone in all of them or
    // in none.
    const std::vector<FolhaPrecos> antes = p.folhas;
    // Taken before the change, to tell figures that were already beyond the limit from those this
    // factor pushes there.
    const std::set<int> jaAlem = figurasAlemDoLimite(p);
    for (FolhaPrecos& folha : p.folhas)
        for (ItemPreco& i : folha.itens)
            if (!i.fator.ehZero()) {
                // Rows with a factor of 0 are skipped and keep their own discount too.
                i.fator = *f.valor;
                i.desconto = *d.valor;
            }
    // Checked before the money limit so that totals too large to compute at all get their own
    // message. Either refusal puts the old sheets back.
    if (!calculavel(p)) {
        p.folhas = antes;
        return Mensagem("Com o fator \"%1\" os totais ficariam grandes demais para o cálculo.").arg(fator);
    }
    if (std::optional<Mensagem> m = totaisForaDoLimite(p, fator, QStringLiteral("Fator"), jaAlem)) {
        p.folhas = antes;
        return m;
    }
    return std::nullopt;
}

namespace {

bool fracaoValida(Decimal f)
{
    // Both ends are accepted: 0 is no discount or charge and 1 is 100%.
    return f >= Decimal() && f <= Decimal(1);
}

} // namespace

std::optional<Mensagem> recusaGravacao(const PlanilhaPrecos& p)
{
    // Skipped when every sheet with items has its own charges, or there is none, because the
    // proposal's percentages are then neither used nor written.
    if (p.folhaDosPercentuais() >= 0)
        for (int k = 0; k < kEncargos; ++k)
            if (!fracaoValida(p.percentuais[k]))
                return Mensagem("O percentual de %1 deve estar entre 0 e 100%: nada foi gravado.").termo(rotuloEncargo(k));
    // Five zeros are what a proposal without charges holds, which every page prices with the
    // defaults: written, they would not be read back as typed.
    if (p.folhaDosPercentuais() >= 0 &&
        std::all_of(p.percentuais.begin(), p.percentuais.end(), [](const Decimal& d) { return d.ehZero(); }))
        return Mensagem("Os cinco percentuais da proposta não podem ser todos 0, pois a proposta sem percentuais é "
                        "calculada com os padrões (Embalagem %1, Frete %2, Encargos Financeiros %3): digite ao menos um "
                        "percentual. Nada foi gravado.")
            .arg(formataPercentual(percentuaisPadrao()[0]))
            .arg(formataPercentual(percentuaisPadrao()[1]))
            .arg(formataPercentual(percentuaisPadrao()[2]));
    // No money figure is written beyond the limit the program holds: a line's total or set price,
    // or the proposal's totals.
    const std::set<int> alem = figurasAlemDoLimite(p);
    // The first problem found is the one reported, in sheet order. Empty sheets are passed over
    // since the save writes nothing to their lines.
    for (size_t n = 0; n < p.folhas.size(); ++n) {
        const FolhaPrecos& f = p.folhas[n];
        if (f.vazia())
            continue;
        // Must come before p.totais below: a sheet whose totals overflow is in this set, so it is
        // refused here with a message instead of raising Decimal::ForaDoAlcance there.
        if (alem.count(int(n)))
            return Mensagem("O total do item %1 passaria do maior valor que o programa guarda, %2: diminua um preço, "
                            "uma quantidade ou um fator desse item. Nada foi gravado.")
                .arg(f.linha)
                .arg(textoLimiteDinheiro());
        if (f.encargosProprios())
            for (int k = 0; k < kEncargos; ++k)
                if (!fracaoValida(f.encargos.percentuais[size_t(k)]))
                    return Mensagem("O percentual de %1 do item %2 deve estar entre 0 e 100%: nada foi gravado.")
                        .termo(rotuloEncargo(k))
                        .arg(f.linha);
        for (const ItemPreco& i : f.itens) {
            // Checked again although typed discounts are limited already, as a stored one reaches
            // the sheet without going through the number reader.
            if (!fracaoValida(i.desconto))
                return Mensagem("O desconto de \"%1\" no item %2 deve estar entre 0 e 100%: nada foi gravado.")
                    .arg(i.descricao)
                    .arg(f.linha);
            if (i.valorComDesconto() < Decimal())
                return Mensagem("O preço de \"%1\" no item %2 ficaria negativo: nada foi gravado.").arg(i.descricao).arg(f.linha);
        }
        // A negative rounding value can pull the total below zero even when no item is negative,
        // so the result is tested as well as the items.
        const TotaisFolha t = p.totais(int(n));
        if (t.total < Decimal() || t.precoUnitario < Decimal())
            return Mensagem("O preço do item %1 ficaria negativo: nada foi gravado.").arg(f.linha);
    }
    // Entry -1 stands for the proposal's sums. It is looked at last so that a single line at fault
    // is named first.
    if (alem.count(-1))
        return Mensagem("O total da proposta passaria do maior valor que o programa guarda, %1: nada foi gravado.")
            .arg(textoLimiteDinheiro());
    return std::nullopt;
}

std::vector<SemPreco> itensSemPreco(const PlanilhaPrecos& p)
{
    // One entry per sheet that has at least one item with a price of exactly 0, with the
    // descriptions in row order. Sheets without such items are left out.
    std::vector<SemPreco> r;
    for (const FolhaPrecos& f : p.folhas) {
        SemPreco s;
        s.linha = f.linha;
        for (const ItemPreco& i : f.itens)
            if (i.preco.ehZero())
                s.itens << i.descricao;
        if (!s.itens.isEmpty())
            r.push_back(std::move(s));
    }
    return r;
}

std::optional<Mensagem> avisoSemPreco(const PlanilhaPrecos& p, const Tradutor& tr)
{
    const std::vector<SemPreco> s = itensSemPreco(p);
    if (s.empty())
        return std::nullopt;
    // Joined into one text such as: Item 1: A, B; Item 3: C. Descriptions go through traduzValor
    // so that the warning uses the words seen on the sheet.
    QStringList partes;
    for (const SemPreco& l : s) {
        QStringList itens; // each named as the sheet shows it
        for (const QString& i : l.itens)
            itens << traduzValor(tr, i);
        partes << traduz(tr, Mensagem("Item %1").arg(l.linha)) + QStringLiteral(": ") + itens.join(QStringLiteral(", "));
    }
    return Mensagem("Itens sem preço no catálogo, somados como 0 (digite o preço na planilha): %1.")
        .arg(partes.join(QStringLiteral("; ")));
}

std::optional<Mensagem> avisoPrecoDiferente(const PlanilhaPrecos& p)
{
    const std::vector<int> linhas = p.linhasComPrecoDiferente();
    if (linhas.empty())
        return std::nullopt;
    // One line and several lines have their own sentences, since the wording changes beyond the
    // number and each is translated whole.
    if (linhas.size() == 1)
        return Mensagem("O preço gravado do item %1 difere do que a planilha calcula com os valores e percentuais "
                        "guardados: gravar a planilha grava o preço calculado.")
            .arg(linhas.front());
    QStringList itens;
    for (int l : linhas)
        itens << QString::number(l);
    return Mensagem("O preço gravado dos itens %1 difere do que a planilha calcula com os valores e percentuais "
                    "guardados: gravar a planilha grava o preço calculado.")
        .arg(itens.join(QStringLiteral(", ")));
}

std::optional<Mensagem> avisoPercentuaisPadrao(const PlanilhaPrecos& p)
{
    // Nothing is said when no sheet takes the proposal's charges, because the defaults are then
    // neither shown as theirs nor written.
    if (!p.percentuaisPadrao || p.folhaDosPercentuais() < 0)
        return std::nullopt;
    return Mensagem("A proposta não tem percentuais gravados: a planilha mostra os padrões (Embalagem %1, Frete %2, "
                    "Encargos Financeiros %3), que serão gravados se a planilha for alterada.")
        .arg(formataPercentual(percentuaisPadrao()[0]))
        .arg(formataPercentual(percentuaisPadrao()[1]))
        .arg(formataPercentual(percentuaisPadrao()[2]));
}

// ---------------------------------------------------------------------------------------------
// Grid.

QString formataQuantidade(qint64 v)
{
    // A zero is shown as a blank cell. textoEdicao still gives 0 for the same cell, so the editor
    // opens with the real value.
    return v == 0 ? QString() : QString::number(v);
}

QString formataFator(Decimal v)
{
    // A factor of 1 is shown with one place and 1.2345 with all four; further places are rounded
    // for display, not in the stored value.
    return v.ehZero() ? QString() : comCasas(v, 1, 4);
}

QString formataPercentual(Decimal v)
{
    // Takes a fraction: 0.125 is shown as 12,5%. The blank is for an exact zero; a tiny charge
    // that rounds away still shows as 0,0%.
    return v.ehZero() ? QString() : comCasas(v * Decimal(100), 1, 2) + QLatin1Char('%');
}

QString formataValor(Decimal v)
{
    // Tested after rounding, so 0.004 gives a blank cell instead of zeros.
    if (v.arredonda(2).ehZero())
        return QString();
    const numero::Separadores sep = numero::separadores();
    const QString t = v.textoLocal(2, sep.decimal, sep.milhar);
    // A leading space holds the place where a negative value has its minus.
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QString formataValorCalculado(Decimal v)
{
    int casas = 2;
    // Looks for the fewest places, from two up, that show the value without loss: 12.345 needs
    // three, 12.3 stays at two. It ends at kCasas, as no value has more places than that.
    while (casas < Decimal::kCasas && v.arredonda(casas) != v)
        ++casas;
    if (casas == 2)
        return formataValor(v);
    const numero::Separadores sep = numero::separadores();
    const QString t = v.textoLocal(casas, sep.decimal, sep.milhar);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QStringList titulosFolha()
{
    return {QStringLiteral("Qtde."), QStringLiteral("Descrição"), QStringLiteral("Vl. Unitário"), QStringLiteral("Fator"),
            QStringLiteral("% Desc."), QStringLiteral("Vl. c/ Desc."), QStringLiteral("Vl. Total")};
}

QStringList titulosResumo()
{
    return {QStringLiteral("Descrição"), QStringLiteral("Valor Total")};
}

const std::vector<int>& largurasFolha()
{
    // One width per title of titulosFolha, in the same order; adding a column means changing both.
    // Being static, the list can be returned by reference.
    static const std::vector<int> l{1792, 7936, 3840, 2560, 2560, 3840, 3840};
    return l;
}

const std::vector<int>& largurasResumo()
{
    static const std::vector<int> l{15360, 5120};
    return l;
}

std::vector<LinhaGrade> gradeFolha(const PlanilhaPrecos& p, int folha, const Tradutor& tr)
{
    // The row order built here is a contract with posicao, which finds the edited field from the
    // row number: the items, the subtotal, the charges, the rounding value, the total. With 3
    // items these are rows 0 to 2, 3, 4 to 8, 9 and 10. A row added or moved here must be moved
    // there too.
    std::vector<LinhaGrade> g;
    if (folha < 0 || folha >= int(p.folhas.size()) || p.folhas[folha].vazia())
        return g;
    const FolhaPrecos& f = p.folhas[folha];
    const TotaisFolha t = p.totais(folha);
    // The charges are edited on the sheet of a line that has its own, and on the first sheet of
    // the lines that take the proposal's.
    const bool percentuaisAqui = f.encargosProprios() || folha == p.folhaDosPercentuais();
    // Read through encargosDaFolha so that the percentages shown are those the totals were
    // computed with, whether the line's or the proposal's.
    const EncargosLinha encargos = p.encargosDaFolha(folha);
    auto linha = [] { return LinhaGrade(kColunasFolha); };
    auto num = [](QString texto, Estilo e = Estilo::Normal, bool editavel = false) {
        return Celula{std::move(texto), e, true, editavel};
    };
    for (const ItemPreco& i : f.itens) {
        LinhaGrade l = linha();
        l[0] = num(formataQuantidade(i.quantidade), Estilo::Normal, true);
        // A description the dictionary holds in the sheet's language (the row's key word, a standard
        // item's name); edited as stored.
        l[1] = Celula{traduzValor(tr, i.descricao), Estilo::Normal, false, true};
        l[2] = num(formataValor(i.preco), Estilo::Normal, true);
        l[3] = num(formataFator(i.fator), Estilo::Normal, true);
        l[4] = num(formataPercentual(i.desconto), Estilo::Normal, true);
        // These two products can have more than two places, so they are shown with as many as they
        // need, while the price typed in cents uses formataValor.
        l[5] = num(formataValorCalculado(i.valorComDesconto()));
        l[6] = num(formataValorCalculado(i.total()));
        g.push_back(std::move(l));
    }
    LinhaGrade sub = linha();
    sub[1] = Celula{traduz(tr, QStringLiteral("Sub-Total")), Estilo::Negrito};
    sub[6] = num(formataValor(t.subTotal), Estilo::Negrito);
    g.push_back(std::move(sub));
    for (int k = 0; k < kEncargos; ++k) {
        LinhaGrade l = linha();
        // A line priced with charges of its own says so beside each of them.
        l[1] = Celula{traduz(tr, rotuloEncargo(k)) +
                      (f.encargosProprios() ? QLatin1Char(' ') + traduz(tr, QStringLiteral("(do item)")) : QString())};
        // The percentage is shown on each sheet that uses it, but may be typed on just one of
        // those sharing it. posicao applies the same condition, so what is marked editable here is
        // accepted there.
        l[2] = num(formataPercentual(encargos.percentuais[size_t(k)]), Estilo::Normal, percentuaisAqui);
        l[6] = num(formataValor(t.encargos[k]));
        g.push_back(std::move(l));
    }
    LinhaGrade arr = linha();
    arr[1] = Celula{traduz(tr, QStringLiteral("Valor para Arredondamento")), Estilo::Italico};
    // The rounding value is edited in the total column, not in the unit price column.
    arr[6] = num(formataValor(f.arredondamento), Estilo::Italico, true);
    g.push_back(std::move(arr));
    LinhaGrade tot = linha();
    tot[1] = Celula{traduz(tr, f.rotuloTotal()), Estilo::Total};
    // The unit price and the total share this last row, which cannot be edited.
    tot[5] = num(formataValor(t.precoUnitario), Estilo::Total);
    tot[6] = num(formataValor(t.total), Estilo::Total);
    g.push_back(std::move(tot));
    return g;
}

std::vector<LinhaGrade> gradeResumo(const PlanilhaPrecos& p, const Tradutor& tr)
{
    std::vector<LinhaGrade> g;
    // One row per sheet, in the order of folhas, then the proposal's total and, if there are
    // alternatives, theirs.
    for (size_t i = 0; i < p.folhas.size(); ++i) {
        const FolhaPrecos& f = p.folhas[i];
        LinhaGrade l(kColunasResumo);
        // An empty sheet has no total row: the summary names the sheet, and shows the price its
        // line holds when it was priced outside the sheet.
        if (f.precoForaDaPlanilha())
            l[0] = Celula{traduz(tr, f.rotuloTotal()) + QStringLiteral(" - ") +
                          traduz(tr, QStringLiteral("preço gravado fora da planilha"))};
        else
            l[0] = Celula{f.vazia() ? traduz(tr, Mensagem("Item %1").arg(f.linha)) : traduz(tr, f.rotuloTotal())};
        // Blank for a line that has neither items nor a price stored outside the sheet. Otherwise
        // totalDaLinha picks the computed or the stored total.
        l[1] = Celula{f.vazia() && !f.precoForaDaPlanilha() ? QString() : formataValor(p.totalDaLinha(int(i))),
                      Estilo::Normal, true};
        g.push_back(std::move(l));
    }
    LinhaGrade basica(kColunasResumo);
    basica[0] = Celula{traduz(tr, QStringLiteral("Total da Proposta")), Estilo::Total};
    basica[1] = Celula{formataValor(p.totalBasico()), Estilo::Total, true};
    g.push_back(std::move(basica));
    // Left out without alternative lines, so the summary can have one closing row or two.
    if (p.temAlternativa()) {
        LinhaGrade alt(kColunasResumo);
        alt[0] = Celula{traduz(tr, QStringLiteral("Total da Proposta Alternativa")), Estilo::Total};
        alt[1] = Celula{formataValor(p.totalAlternativo()), Estilo::Total, true};
        g.push_back(std::move(alt));
    }
    return g;
}

namespace {

// What an item-sheet cell holds.
enum class Campo { Nenhum, Quantidade, Descricao, Preco, Fator, Desconto, Percentual, Arredondamento };
// For an item field, indice is the position in itens; for a percentage, it is the position among
// the charges, from 0. It keeps -1 when the cell holds nothing editable.
struct Posicao {
    Campo campo = Campo::Nenhum;
    int indice = -1; // item or charge
};

Posicao posicao(const PlanilhaPrecos& p, int folha, int linha, int coluna)
{
    // This is the one place that maps a grid cell to a field: reading the text to edit, finding
    // its number type and storing it go through here, so they agree on what can be edited.
    if (folha < 0 || folha >= int(p.folhas.size()) || p.folhas[folha].vazia())
        return {};
    const int u = int(p.folhas[folha].itens.size());
    if (linha >= 0 && linha < u) {
        // The first five columns are the editable ones, in grid order. The two computed columns
        // after them fall through to an empty position.
        static const Campo porColuna[] = {Campo::Quantidade, Campo::Descricao, Campo::Preco, Campo::Fator, Campo::Desconto};
        if (coluna >= 0 && coluna < 5)
            return {porColuna[coluna], linha};
        return {};
    }
    // Row u is the subtotal and the charges follow it: with 3 items, row 4 is charge 0 and row 8
    // is charge 4. The sheet must have its own charges or be the one that edits the proposal's.
    if (linha > u && linha <= u + kEncargos && coluna == 2 &&
        (p.folhas[folha].encargosProprios() || folha == p.folhaDosPercentuais()))
        return {Campo::Percentual, linha - u - 1};
    // Six rows after the last item index plus one: the subtotal and the five charges come in
    // between. This number must change if the count of charges does.
    if (linha == u + 6 && coluna == 6)
        return {Campo::Arredondamento, 0};
    return {};
}

QString textoDecimal(Decimal d)
{
    return numero::mostra(d, -1);
}

} // namespace

QString textoEdicao(const PlanilhaPrecos& p, int folha, int linha, int coluna)
{
    // Gives the value behind the cell, not the text shown in it: zeros are written out and a
    // description comes as stored, not translated. Computed cells give an empty text.
    const Posicao pos = posicao(p, folha, linha, coluna);
    if (pos.campo == Campo::Nenhum)
        return {};
    const FolhaPrecos& f = p.folhas[folha];
    switch (pos.campo) {
    case Campo::Quantidade: return QString::number(f.itens[pos.indice].quantidade);
    case Campo::Descricao: return f.itens[pos.indice].descricao;
    case Campo::Preco: return textoDecimal(f.itens[pos.indice].preco);
    case Campo::Fator: return textoDecimal(f.itens[pos.indice].fator);
    case Campo::Desconto: return textoPercentual(f.itens[pos.indice].desconto);
    // Taken through encargosDaFolha, so the text is the line's own percentage or the proposal's,
    // the same one that editaCelula will replace.
    case Campo::Percentual: return textoPercentual(p.encargosDaFolha(folha).percentuais[size_t(pos.indice)]);
    case Campo::Arredondamento: return textoDecimal(f.arredondamento);
    case Campo::Nenhum: break;
    }
    return {};
}

std::optional<CelulaNumerica> celulaNumerica(const PlanilhaPrecos& p, int folha, int linha, int coluna)
{
    // Empty for the description and for cells that cannot be edited. The label is the column
    // title, or the row's name for charges and the rounding value, and is what a refusal quotes to
    // the user.
    const Posicao pos = posicao(p, folha, linha, coluna);
    switch (pos.campo) {
    case Campo::Quantidade: return CelulaNumerica{TipoNumero::Quantidade, titulosFolha()[0]};
    case Campo::Preco: return CelulaNumerica{TipoNumero::Valor, titulosFolha()[2]};
    case Campo::Fator: return CelulaNumerica{TipoNumero::Fator, titulosFolha()[3]};
    case Campo::Desconto: return CelulaNumerica{TipoNumero::Percentual, titulosFolha()[4]};
    case Campo::Percentual: return CelulaNumerica{TipoNumero::Percentual, rotuloEncargo(pos.indice)};
    case Campo::Arredondamento: return CelulaNumerica{TipoNumero::Valor, QStringLiteral("Valor para Arredondamento")};
    case Campo::Descricao:
    case Campo::Nenhum: break;
    }
    return std::nullopt;
}

std::set<int> figurasAlemDoLimite(const PlanilhaPrecos& p)
{
    // Holds sheet indexes, not line numbers, and -1 for the proposal's sums. Comparing the sets
    // from before and after an edit shows which figures the edit pushed over.
    std::set<int> alem;
    for (size_t i = 0; i < p.folhas.size(); ++i) {
        try {
            // For an empty sheet these totals are zero, and the call to totalDaLinha is what tests
            // its stored price.
            const TotaisFolha t = p.totais(int(i));
            if (alemDoLimite(t.subTotal) || alemDoLimite(t.total) || alemDoLimite(t.precoUnitario) ||
                alemDoLimite(t.porBomba) || alemDoLimite(p.totalDaLinha(int(i))))
                alem.insert(int(i));
        } catch (const Decimal::ForaDoAlcance&) {
            // A total too large to compute is beyond the money limit as well, so the exception
            // becomes an ordinary entry and does not reach the caller.
            alem.insert(int(i));
        }
    }
    try {
        if (alemDoLimite(p.totalBasico()) || alemDoLimite(p.totalAlternativo()))
            alem.insert(-1);
    } catch (const Decimal::ForaDoAlcance&) {
        alem.insert(-1);
    }
    return alem;
}

std::optional<Mensagem> totaisForaDoLimite(const PlanilhaPrecos& p, const QString& texto, const QString& rotulo,
                                           const std::set<int>& jaAlem)
{
    // Only a figure the typed value takes beyond the limit is its fault: a figure stored beyond it
    // (the write-back refuses it, naming the line) blames no value typed elsewhere.
    const std::set<int> alem = figurasAlemDoLimite(p);
    // Asks whether everything beyond the limit now was beyond it before. With {2} before, {2} or
    // an empty set passes, while {0, 2} is refused because sheet 0 is new. std::includes needs
    // sorted ranges, which std::set gives.
    if (std::includes(jaAlem.begin(), jaAlem.end(), alem.begin(), alem.end()))
        return std::nullopt;
    return Mensagem("\"%1\" não foi aceito: com \"%2\" um total da planilha passaria do maior valor que o programa "
                    "guarda, %3 (de um ou outro sinal).")
        .termo(rotulo)
        .arg(numero::citado(texto))
        .arg(textoLimiteDinheiro());
}

namespace {

std::optional<Mensagem> editaCelulaSemLimite(PlanilhaPrecos& p, int folha, int linha, int coluna, const QString& texto);

} // namespace

std::optional<Mensagem> editaCelula(PlanilhaPrecos& p, int folha, int linha, int coluna, const QString& texto)
{
    // With a bad index the copy is an empty sheet, but it is not used: the edit is refused before
    // the restoring step.
    const FolhaPrecos antes = folha >= 0 && folha < int(p.folhas.size()) ? p.folhas[size_t(folha)] : FolhaPrecos{};
    const Percentuais percentuaisAntes = p.percentuais;
    // Must be taken before the edit, or the figures this value pushes over would look as if they
    // had been there already.
    const std::set<int> jaAlem = figurasAlemDoLimite(p);
    std::optional<Mensagem> m = editaCelulaSemLimite(p, folha, linha, coluna, texto);
    // A value whose totals leave the money the program holds is refused, naming that limit.
    if (!m) {
        const std::optional<CelulaNumerica> c = celulaNumerica(p, folha, linha, coluna);
        // The value is stored first and judged by its effect on the totals, as the same number may
        // fit on one sheet and not on another.
        m = totaisForaDoLimite(p, texto, c ? c->rotulo : QString(), jaAlem);
        if (m) {
            p.folhas[size_t(folha)] = antes;
            // A charge may have been stored in the proposal's percentages rather than in the
            // sheet, so both are put back.
            p.percentuais = percentuaisAntes;
        }
    }
    return m;
}

namespace {

std::optional<Mensagem> editaCelulaSemLimite(PlanilhaPrecos& p, int folha, int linha, int coluna, const QString& texto)
{
    const Posicao pos = posicao(p, folha, linha, coluna);
    if (pos.campo == Campo::Nenhum)
        return Mensagem("Esta célula não pode ser alterada.");
    FolhaPrecos& f = p.folhas[folha];
    if (pos.campo == Campo::Descricao) {
        // The two kinds of row live in tables with different widths. An empty key marks a spare
        // part, the same test escrevePlanilha uses to choose the table.
        const int limite = f.itens[pos.indice].chave.isEmpty() ? kDescricaoPeca : kDescricaoAcessorio;
        if (texto.size() > limite)
            return Mensagem("A descrição tem mais de %1 caracteres.").arg(limite);
        f.itens[pos.indice].descricao = texto;
        return std::nullopt;
    }
    // Every number through the one reader, its refusal naming the column (or the row) it was typed in.
    const std::optional<CelulaNumerica> c = celulaNumerica(p, folha, linha, coluna);
    // The position and the numeric cell come from the same mapping, so with the description
    // already handled this holds back a field added to one and not to the other.
    if (!c)
        return Mensagem("Esta célula não pode ser alterada.");
    const NumeroDigitado n = leNumeroDigitado(texto, c->tipo);
    if (!n.valor)
        return recusaDigitado(n, texto, c->tipo, c->rotulo);
    const Decimal d = *n.valor;
    switch (pos.campo) {
    // The quantity was read as a whole number, so dividing by the scale is exact: 3 is held as
    // 3000000 and gives 3.
    case Campo::Quantidade: f.itens[pos.indice].quantidade = d.micros() / Decimal::kEscala; break;
    case Campo::Preco: f.itens[pos.indice].preco = d; break;
    case Campo::Fator: f.itens[pos.indice].fator = d; break;
    case Campo::Desconto: f.itens[pos.indice].desconto = d; break;
    // The target depends on the line: its own charge affects this sheet alone, while the
    // proposal's changes the totals of the other sheets that share it.
    case Campo::Percentual:
        (f.encargosProprios() ? f.encargos.percentuais[size_t(pos.indice)] : p.percentuais[pos.indice]) = d;
        break;
    case Campo::Arredondamento: f.arredondamento = d; break;
    case Campo::Descricao:
    case Campo::Nenhum: break;
    }
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Database.

namespace {

// What the sheets are built from: the write-back reads the same rows again with the same
// statements to tell whether another save changed them since.
const QString kSqlPercentuais =
    QStringLiteral("SELECT PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_OUTROS, "
                   "PERCENTO_COMISSAO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
// The lines, with a manual line's own charges where the table keeps them (a database being built
// up to its current schema has them only from that step on).
QString sqlLinhas(const QSqlDatabase& db)
{
    // montaPlanilha reads the first columns by position, so these optional ones are added at the
    // end and shift nothing. The same statement is used for the later comparison, which needs the
    // same columns on both sides.
    const bool encargos = db::tableRecord(db, kLinhas).indexOf(QStringLiteral("ENCARGO_EMBALAGEM")) >= 0;
    return QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, LINHA_VINCULO, "
                          "QTD_BOMBAS, VALOR_ARREDONDAMENTO, MODELO, TAG, TAMANHO, ROTACAO_NOMINAL, VALOR_UNITARIO, "
                          "VALOR_UNIT_LIN_PROPOSTA, TIPO_SELECAO%1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                          "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA")
        .arg(encargos ? QStringLiteral(", ENCARGO_EMBALAGEM, ENCARGO_FRETE, ENCARGO_FINANCEIRO, ENCARGO_OUTROS, "
                                       "ENCARGO_COMISSAO")
                      : QString());
}
} // namespace

PlanilhaPrecos montaPlanilha(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                             const QString& versao)
{
    // The sheet is returned complete or not at all: a proposal that is missing, not open to this
    // user or too large to compute ends in an exception.
    PlanilhaPrecos p;
    p.numero = numero;
    p.versao = versao;
    // The proposal, its charges, its lines, their accessory rows (priced or not), their priced spare
    // parts and the columns of its vertical pumps: in one round trip on the server, the rights
    // decided on what it gave.
    const QVariantList chave{numero, versao};
    // The order of this list fixes the indexes used on lidas below: 0 the proposal, 1 its charges,
    // 2 its lines, 3 the accessory rows, 4 the spare parts and 5 the vertical pumps. A new
    // statement belongs at the end or the indexes must follow.
    QList<db::Pedido> pedidos{{QStringLiteral("SELECT NOME_FANTASIA, MOEDA, UF_PROJETO, COD_COORDENADOR, "
                                              "COD_ORCAMENTISTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                               chave},
                              {kSqlPercentuais, chave},
                              {sqlLinhas(db), chave},
                              pedidoRegistrosDaProposta(db, numero, versao, false, false),
                              pedidoRegistrosDaProposta(db, numero, versao, true, true)};
    const bool comVerticais = db::tableExists(db, QStringLiteral("VERTICAIS"));
    // The table may not exist, and then there is no sixth result; lidas[5] is read under the same
    // condition further down.
    if (comVerticais)
        pedidos.append({QStringLiteral("SELECT LINHA_PROPOSTA, COLUNA, NUM_VARIACAO FROM VERTICAIS WHERE "
                                       "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                        chave});
    std::vector<QSqlQuery> lidas = db::execJuntos(db, pedidos);
    const auto primeira = [](QSqlQuery& q) { return q.next() ? std::optional<QSqlRecord>(q.record()) : std::nullopt; };
    const std::optional<QSqlRecord> prop = primeira(lidas[0]);
    if (!prop)
        throw PlanilhaRecusada(MotivoPlanilha::PropostaInexistente,
                               Mensagem("A proposta %1 versão %2 não existe.").arg(numero).arg(versao));
    // Decided from the coordinator and estimator codes of the row just read, before a value of the
    // proposal is copied into the sheet.
    if (!propostas::podeVer(autor.cargo, autor.codigo, prop->value(3).toString(), prop->value(4).toString()))
        throw PlanilhaRecusada(MotivoPlanilha::SemAcesso,
                               Mensagem("A proposta %1 versão %2 não está entre as que você pode ver.").arg(numero).arg(versao));
    // The project number needs this further test because it can belong to another login even when
    // the role and codes would allow it.
    if (numero == propostas::kNumProjeto &&
        propostas::recusaLeitura(db, autor, numero, versao) == propostas::MotivoRecusa::ProjetoDeOutroLogin)
        throw PlanilhaRecusada(MotivoPlanilha::SemAcesso,
                               Mensagem("A proposta %1 revisão %2 é o projeto de outro usuário e não pode ser aberta.").arg(numero).arg(versao));
    p.cliente = prop->value(0).toString();
    p.moeda = prop->value(1).toString();
    const QString uf = prop->value(2).toString();
    LidoPlanilha lido;
    EncargosLinha daProposta;
    {
        const std::optional<QSqlRecord> pc = primeira(lidas[1]);
        // The percentages shown may be the defaults. The padrao flag records it, so that
        // avisoPercentuaisPadrao can say so.
        daProposta = encargosDaProposta(pc, QStringLiteral("%1 / %2").arg(numero, versao), Leitura::ParaCorrigir);
        p.percentuais = daProposta.percentuais;
        p.percentuaisPadrao = daProposta.padrao;
        if (pc)
            lido.percentuais[QString()] = db::textoDoRegistro(*pc);
    }
    if (!uf.isEmpty() && db::tableExists(db, QStringLiteral("ESTADO"))) {
        // Optional: without the state, its table or a stored factor, fatorIcms keeps its initial
        // value.
        const QVariant icms = db::escalarDoCatalogo(db, QStringLiteral("SELECT FATOR_ICMS FROM ESTADO WHERE UF = ?"), {uf});
        if (icms.isValid() && !icms.isNull())
            p.fatorIcms = decimalGuardado(icms, QStringLiteral("ESTADO"), QStringLiteral("FATOR_ICMS"), uf);
    }

    {
        QSqlQuery& q = lidas[2];
        while (q.next()) {
            FolhaPrecos f;
            f.linha = q.value(0).toInt();
            // The whole row is kept as text under its line number. confereLido compares it later,
            // so a change to a column that has nothing to do with prices also counts as a change
            // of the line.
            lido.linhas[QString::number(f.linha)] = db::textoDoRegistro(q.record());
            const QString chave = QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(f.linha);
            f.tipoDatasheet = q.value(1).toString();
            f.tipoLinha = q.value(2).toString();
            f.linhaRefAltern = q.value(3).toString();
            f.linhaVinculo = q.value(4).toString();
            // The key text made above serves to name the row if a stored figure cannot be read.
            f.qtdBombas = int(inteiroGuardado(q.value(5), kLinhas, QStringLiteral("QTD_BOMBAS"), chave));
            f.arredondamento = decimalGuardado(q.value(6), kLinhas, QStringLiteral("VALOR_ARREDONDAMENTO"), chave);
            f.modelo = q.value(7).toString();
            f.tag = q.value(8).toString();
            f.tamanho = q.value(9).toString();
            f.rotacao = textoNumero(q.value(10));
            // Kept for a line without priced rows, whose total comes from here and not from items.
            f.totalGuardado = valorGuardadoDaLinha(q.value(1), q.value(5), q.value(12), chave).valor;
            f.encargos = encargosDaLinha(q.record(), daProposta, chave, Leitura::ParaCorrigir);
            // The record itself is kept beside the text snapshot, as the price columns are later
            // compared as numbers.
            f.guardada = q.record();
            p.folhas.push_back(std::move(f));
        }
    }

    // The rows of every line, read once for the proposal: its accessory rows (priced or not), its
    // spare parts for a line without a priced accessory row, the column of its vertical pumps.
    const RegistrosPorLinha acessorios = registrosDaProposta(lidas[3]);
    const RegistrosPorLinha pecasDaProposta = registrosDaProposta(lidas[4]);
    std::map<int, QSqlRecord> verticais;
    if (comVerticais)
        while (lidas[5].next())
            verticais.try_emplace(lidas[5].value(0).toInt(), lidas[5].record());
    const std::vector<QSqlRecord> nenhum;
    for (FolhaPrecos& f : p.folhas) {
        const auto daLinha = [&](const RegistrosPorLinha& r) -> const std::vector<QSqlRecord>& {
            // Rows are found by line and datasheet type together, so rows of the same line under
            // another type are not taken. The result is a reference, which is why the empty list
            // is declared outside the loop.
            const auto i = r.find({f.linha, f.tipoDatasheet});
            return i == r.end() ? nenhum : i->second;
        };
        // The priced accessory rows or, without any, the priced spare parts, as read (and kept
        // for the write-back's comparison).
        for (const bool pecas : {false, true}) {
            // Accessory rows are tried first and the break keeps the spare parts from being read
            // when they had prices. A line with neither stays without items, as an empty sheet.
            ItensDaLinha l = itensDaLinha(daLinha(pecas ? pecasDaProposta : acessorios), numero, versao, f.linha,
                                          f.tipoDatasheet, f.encargos.regra, pecas);
            if (!l.comPrecos)
                continue;
            f.itens = std::move(l.itens);
            f.comPrecos = true;
            f.dePecas = pecas;
            // The snapshot is taken from the same rows as the items, so what the user sees and
            // what is compared at saving have one source.
            lido.itens[f.linha] = std::move(l.lidas);
            break;
        }

        // Header: the driver's power by family (its "ACIONADOR" row, else its "MOTOR" row), and the
        // column of a vertical pump.
        std::optional<QSqlRecord> acionador;
        for (const char* chave : {"ACIONADOR", "MOTOR"}) {
            // Searches the accessory rows even when the sheet was built from spare parts, since
            // this list also has the rows without a price.
            for (const QSqlRecord& r : daLinha(acessorios))
                if (r.value(QStringLiteral("ACESSORIO_PARA_BOMBA")).toString() == QLatin1String(chave)) {
                    acionador = r;
                    break;
                }
            if (acionador)
                break;
        }
        QString potencia;
        // The column that holds the power depends on the family: CA9 for H and L, CA3 for S and B,
        // CA2 for V. Other families are left without one.
        if (f.tipoDatasheet == QLatin1String("H") || f.tipoDatasheet == QLatin1String("L"))
            potencia = db::text(acionador, QStringLiteral("CA9"));
        else if (f.tipoDatasheet == QLatin1String("S") || f.tipoDatasheet == QLatin1String("B"))
            potencia = db::text(acionador, QStringLiteral("CA3"));
        else if (f.tipoDatasheet == QLatin1String("V")) {
            potencia = db::text(acionador, QStringLiteral("CA2"));
            if (const auto vert = verticais.find(f.linha); vert != verticais.end()) {
                f.coluna = vert->second.value(1).toString();
                f.variacao = textoNumero(vert->second.value(2));
            }
        }
        f.potencia = potencia.trimmed();
        // The speed is dropped when there is no power.
        if (f.potencia.isEmpty())
            f.rotacao.clear();
    }
    // Checked once here, so that the totals of a sheet just built can be asked for without meeting
    // an overflow. Later edits have checks of their own.
    if (!calculavel(p))
        throw db::DbError(Mensagem("Os valores guardados da proposta %1 / %2 são grandes demais para o cálculo dos totais.")
                              .arg(numero).arg(versao));
    p.lido = std::move(lido);
    // Taken last, after the items and charges are in place. A snapshot made earlier would make the
    // untouched sheet look edited.
    p.inicial = p.editavel();
    return p;
}

namespace {

// A failed step of the write-back, already saying what failed.
class FalhaGravacao : public db::DbError {
public:
    using db::DbError::DbError;
    explicit FalhaGravacao(const db::DbError& e) : db::DbError(e) {}
};

// Runs one step of the write-back; a failure names the step: `falha` is the message of the step
// with its last value (the cause) still to be given.
template <typename F>
void passo(const Mensagem& falha, F&& f)
{
    try {
        f();
    } catch (const FalhaGravacao&) {
        // This type derives from DbError, so it must be caught first. It already names its step,
        // and wrapping it again would put a second message around the first.
        throw;
    } catch (const StatusDesatualizado&) {
        throw;
    } catch (const db::DbError& e) {
        throw FalhaGravacao(e.noPasso(falha));
    }
}

void exigeUma(const QSqlQuery& q, const Mensagem& falha)
{
    // An update that finds no row is not an error to the database, so the count is what reveals a
    // row deleted meanwhile.
    if (q.numRowsAffected() != 1)
        throw FalhaGravacao(Mensagem(falha).termo(QStringLiteral("a linha não existe mais.")));
}

} // namespace

namespace {

// The stored description when the sheet shows what it shows for it (the item's name for an empty
// one, nomeDoItem), otherwise the sheet's.
QVariant descricaoGravada(const ItemPreco& i, const QString& familia)
{
    if (i.descricaoGuardada.isValid()) {
        const QString guardada = i.descricaoGuardada.toString();
        const QString mostrada = i.chave.isEmpty() ? guardada : nomeDoItem(i.chave, guardada, familia);
        // Returning the stored value keeps an empty description empty in the table, although the
        // sheet shows the item's name for it.
        if (i.descricao == mostrada)
            return i.descricaoGuardada;
    }
    return db::textNotNull(i.descricao);
}

// The line's row (as read, which confereLido found stored so) holds, to the last bit, what the
// write-back would write into it: its price, rounding, price of one set, pumps and own charges.
bool guardaExatamente(const FolhaPrecos& f, const PrecoLinha& preco)
{
    const auto igual = [&f](const char* coluna, double valor) {
        const QVariant v = f.guardada.value(QLatin1String(coluna));
        // A null counts as different, even from 0, so the column gets written. The comparison is
        // made on doubles because doubles are what the save sends.
        return !v.isNull() && v.toDouble() == valor;
    };
    // The pump count is compared only when the line has a pump row, as otherwise the save leaves
    // that column alone.
    if (!igual("VALOR_UNITARIO", preco.total.paraDouble()) || !igual("VALOR_ARREDONDAMENTO", preco.arredondamento.paraDouble()) ||
        !igual("VALOR_UNIT_LIN_PROPOSTA", preco.porBomba.paraDouble()) || (preco.bombas && !igual("QTD_BOMBAS", *preco.bombas)))
        return false;
    if (!f.encargosProprios())
        return true;
    const char* const colunas[] = {"ENCARGO_EMBALAGEM", "ENCARGO_FRETE", "ENCARGO_FINANCEIRO", "ENCARGO_OUTROS",
                                   "ENCARGO_COMISSAO"};
    for (size_t k = 0; k < std::size(colunas) && k < f.encargos.percentuais.size(); ++k)
        if (!igual(colunas[k], f.encargos.percentuais[k].paraDouble()))
            return false;
    return true;
}

} // namespace

PrecoLinha precoDaLinha(const PlanilhaPrecos& p, int folha)
{
    // Gathers the figures a save puts in the line's row. The warning about differing prices uses
    // this same function, so both speak of the same price. A bad index gives an empty result.
    PrecoLinha r;
    if (folha < 0 || folha >= int(p.folhas.size()))
        return r;
    const FolhaPrecos& f = p.folhas[size_t(folha)];
    const TotaisFolha tot = p.totais(folha);
    r.total = tot.total;
    r.arredondamento = f.arredondamento;
    r.porBomba = tot.porBomba;
    // The number of pumps follows the quantity of the pump row, when the line has one.
    if (std::any_of(f.itens.begin(), f.itens.end(), [](const ItemPreco& i) { return i.chave == QLatin1String("BOMBA"); }))
        r.bombas = f.bombas();
    return r;
}

namespace {

// The rows the sheets were built from, as stored now; with `trava` locked on the server until the
// transaction ends.
LidoPlanilha leLido(const QSqlDatabase& db, const PlanilhaPrecos& p, bool trava)
{
    // In the order the saves of a line lock their rows (the line, its rows, the proposal's totals),
    // so that two saves at once wait for each other instead of locking each other out; all in one
    // round trip on the server, which runs them in that order.
    LidoPlanilha l;
    const QVariantList chave{p.numero, p.versao};
    // The lines come first and the proposal's charges last, and the results are picked by those
    // positions below: front, then one per entry of deQuais, then back.
    QList<db::Pedido> pedidos{db::pedidoRetrato(db, sqlLinhas(db), chave, trava)};
    // The priced rows of the sheets' lines, read for the whole proposal at once (accessory rows, and
    // spare parts when a sheet is of them), each line's as its own statement reads them.
    std::vector<bool> deQuais;
    for (const bool pecas : {false, true}) {
        // A kind of row that no sheet is built from is not read, nor locked. deQuais remembers
        // which kinds were asked for, as the results carry no mark of it.
        if (std::none_of(p.folhas.begin(), p.folhas.end(),
                         [pecas](const FolhaPrecos& f) { return !f.vazia() && f.dePecas == pecas; }))
            continue;
        pedidos.append(pedidoRegistrosDaProposta(db, p.numero, p.versao, pecas, true, trava));
        deQuais.push_back(pecas);
    }
    pedidos.append(db::pedidoRetrato(db, kSqlPercentuais, chave, trava));
    std::vector<QSqlQuery> q = db::execJuntos(db, pedidos);
    db::retrata(l.linhas, q.front(), {QStringLiteral("LINHA_PROPOSTA")});
    for (size_t k = 0; k < deQuais.size(); ++k) {
        const bool pecas = deQuais[k];
        const RegistrosPorLinha registros = registrosDaProposta(q[k + 1]);
        for (const FolhaPrecos& f : p.folhas) {
            if (f.vazia() || f.dePecas != pecas)
                continue;
            // The entry is created even when no row is found now, so a line whose priced rows were
            // all deleted is recorded as empty.
            db::RetratoLinhas& itens = l.itens[f.linha];
            if (const auto r = registros.find({f.linha, f.tipoDatasheet}); r != registros.end())
                for (const QSqlRecord& reg : r->second)
                    itens[db::chaveDoRegistro(reg, chaveItensDaLinha(pecas))] = db::textoDoRegistro(reg);
        }
    }
    db::retrata(l.percentuais, q.back(), {});
    return l;
}

// A priced row of line `linha` a refusal names, as the sheet shows it: by its description, else by
// its kind (an accessory row) or its number (a spare part).
Mensagem linhaDaFolha(const db::RetratoLinhas& lida, const db::RetratoLinhas& agora, const db::DiferencaRetrato& d,
                      int linha, bool pecas)
{
    // An added row exists only in the new reading. For a changed or deleted one the old reading is
    // used, which has the description the user saw.
    const db::RetratoLinhas& onde = d.mudanca == db::Mudanca::Incluida ? agora : lida;
    const auto r = onde.find(d.chave);
    const QString descricao = r == onde.end() ? QString() : db::valorRetratado(r->second, QStringLiteral("DESCRICAO"));
    if (pecas)
        return descricao.isEmpty() ? Mensagem("a peça %1 do item %2").arg(d.chave).arg(linha)
                                   : Mensagem("a peça \"%1\" do item %2").arg(descricao).arg(linha);
    return Mensagem("a linha \"%1\" do item %2").arg(descricao.isEmpty() ? d.chave : descricao).arg(linha);
}

// Refuses the write-back when a row the sheets were built from (the proposal's charges, the row
// of a line with a non-empty sheet, its priced rows) differs now from what was read, naming the
// first such item and row in the user's words. A priced row is named before its line's own row: a
// save that changed a row changed the line's price with it.
void confereLido(const QSqlDatabase& db, const PlanilhaPrecos& p)
{
    // Sheets that were not read from the database have nothing to compare with.
    if (!p.lido)
        return;
    // Read with locks, so on the server the rows found equal here stay so until the transaction
    // ends. Comparing without them would let another save in before the updates.
    const LidoPlanilha agora = leLido(db, p, true);
    // Throws each time it is called, so the first difference found ends the check.
    auto recusa = [](db::Mudanca m, const Mensagem& linha) {
        throw PlanilhaRecusada(MotivoPlanilha::Desatualizada,
                               Mensagem("Os preços não foram gravados: %1 depois que a planilha foi montada. Escolha a "
                                        "proposta de novo para ver o que está gravado.")
                                   .parte(db::mudancaDaLinha(m, linha)));
    };
    for (const FolhaPrecos& f : p.folhas) {
        if (f.vazia())
            continue;
        const auto itens = p.lido->itens.find(f.linha);
        if (itens != p.lido->itens.end()) {
            const auto atuais = agora.itens.find(f.linha);
            const db::RetratoLinhas nenhuma;
            // A line with no rows in the new reading is compared with an empty list, which reports
            // the old rows as deleted.
            const db::RetratoLinhas& atuaisDaLinha = atuais == agora.itens.end() ? nenhuma : atuais->second;
            if (const std::optional<db::DiferencaRetrato> d = db::diferenca(itens->second, atuaisDaLinha))
                recusa(d->mudanca, linhaDaFolha(itens->second, atuaisDaLinha, *d, f.linha, f.dePecas));
        }
        const QString linha = QString::number(f.linha);
        const auto lida = p.lido->linhas.find(linha);
        const auto atual = agora.linhas.find(linha);
        // The texts of the whole row are compared. A line missing now is reported as deleted, any
        // other difference as altered.
        if (lida != p.lido->linhas.end() && (atual == agora.linhas.end() || atual->second != lida->second))
            recusa(atual == agora.linhas.end() ? db::Mudanca::Excluida : db::Mudanca::Alterada,
                   Mensagem("o item %1").arg(f.linha));
    }
    // Ignored when no sheet takes the proposal's charges: a change there affects none of the
    // prices about to be written.
    if (p.folhaDosPercentuais() >= 0 && db::diferenca(p.lido->percentuais, agora.percentuais))
        recusa(db::Mudanca::Alterada, Mensagem("os percentuais da proposta"));
}

} // namespace

bool gravaPlanilha(const QSqlDatabase& db, const propostas::Autor& autor, PlanilhaPrecos& p)
{
    // Sheets nobody changed write nothing: what they show is what their rows and charges hold, or
    // the defaults of a proposal without charges, which only a change of the user's writes.
    if (!p.alterada())
        return false;
    // The reading under lock, the updates and the totals share this transaction. A failure raises
    // an exception that leaves before the commit below.
    db::Transaction t(db);
    escrevePlanilha(db, autor, p);
    // The lines' rows hold now what the sheets computed.
    for (size_t n = 0; n < p.folhas.size(); ++n) {
        FolhaPrecos& f = p.folhas[n];
        if (f.vazia())
            continue;
        const PrecoLinha preco = precoDaLinha(p, int(n));
        // The row in memory gets the same doubles that were written, so linhasComPrecoDiferente
        // finds no difference and a second save writes nothing.
        f.guardada.setValue(QStringLiteral("VALOR_UNITARIO"), preco.total.paraDouble());
        f.guardada.setValue(QStringLiteral("VALOR_ARREDONDAMENTO"), preco.arredondamento.paraDouble());
        f.guardada.setValue(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), preco.porBomba.paraDouble());
        if (preco.bombas)
            f.guardada.setValue(QStringLiteral("QTD_BOMBAS"), *preco.bombas);
    }
    // What is stored now: the next write-back of these sheets compares with it.
    LidoPlanilha lido = leLido(db, p, false);
    t.commit();
    if (p.lido)
        p.lido = std::move(lido);
    // From here on the values just saved are the unchanged state, and alterada is false until the
    // next edit.
    p.inicial = p.editavel();
    // The defaults stop being defaults once a sheet that uses them was saved, as they are now the
    // proposal's stored charges. With no such sheet they were not written and the flag stays.
    p.percentuaisPadrao = p.percentuaisPadrao && p.folhaDosPercentuais() < 0;
    return true;
}

void escrevePlanilha(const QSqlDatabase& db, const propostas::Autor& autor, const PlanilhaPrecos& p)
{
    // The order of these three steps matters: values that cannot be stored are refused without
    // touching the database, then the right to change the proposal is checked, and then the rows
    // are locked and compared. This function opens no transaction, so the caller must hold one for
    // the locks to last until the updates.
    if (std::optional<Mensagem> recusa = recusaGravacao(p))
        throw PlanilhaRecusada(MotivoPlanilha::ValorRecusado, std::move(*recusa));
    propostas::exigeAlteracao(db, autor, p.numero, p.versao);
    confereLido(db, p);
    // A write of the save, the step its failure names, and whether it must find its one row.
    struct Escrita {
        // The message still lacks its last value, the cause, which is filled in when the write
        // fails. uma asks for exactly one affected row.
        db::Pedido pedido;
        Mensagem onde;
        bool uma = false;
    };
    std::vector<Escrita> escritas;
    for (size_t n = 0; n < p.folhas.size(); ++n) {
        const FolhaPrecos& f = p.folhas[n];
        if (f.vazia())
            continue;
        // The rows as the sheet was built (or last written back), which confereLido found stored as
        // they were read: a row the user left as it was is not written again.
        const std::vector<ItemPreco>* antes =
            p.inicial && n < p.inicial->folhas.size() && std::get<0>(p.inicial->folhas[n]).size() == f.itens.size()
                ? &std::get<0>(p.inicial->folhas[n])
                : nullptr;
        for (auto it = f.itens.rbegin(); it != f.itens.rend(); ++it) {
            const ItemPreco& i = *it;
            if (antes) {
                // Turns the reverse iterator into the index of the same item: with 3 rows, rbegin
                // has its base at 3 and gives 2.
                const ItemPreco& a = (*antes)[size_t(it.base() - f.itens.begin() - 1)];
                if (a.quantidade == i.quantidade && a.descricao == i.descricao && a.preco == i.preco &&
                    a.fator == i.fator && a.desconto == i.desconto)
                    continue;
            }
            const bool peca = i.chave.isEmpty();
            const Mensagem onde =
                peca ? Mensagem("Os preços não foram gravados (item %1, peça %2): %3").arg(f.linha).arg(i.sequencia)
                     : Mensagem("Os preços não foram gravados (item %1, %2): %3").arg(f.linha).arg(i.chave);
            // The values follow the order of the question marks in the statement below: five
            // fields to set, then the five parts of the key. The quantity is bound as an integer
            // for a spare part and as a double for an accessory.
            const QVariantList valores{peca ? QVariant(qlonglong(i.quantidade)) : QVariant(double(i.quantidade)),
                                       descricaoGravada(i, f.tipoDatasheet), i.preco.paraDouble(), i.fator.paraDouble(),
                                       i.desconto.paraDouble(), p.numero, p.versao, f.linha, f.tipoDatasheet,
                                       peca ? QVariant(i.sequencia) : QVariant(i.chave)};
            // Only the table and the key column, chosen from fixed names, go into the text of the
            // statement; the row's data is bound.
            escritas.push_back({{QStringLiteral("UPDATE %1 SET QUANTIDADE = ?, DESCRICAO = ?, VALOR_UNITARIO = ?, FATOR = ?, "
                                                "PERC_DESCONTO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                                "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ? AND %2 = ?")
                                     .arg(peca ? kPecas : kAcessorios,
                                          peca ? QStringLiteral("SEQUENCIA") : QStringLiteral("ACESSORIO_PARA_BOMBA")),
                                 valores},
                                onde,
                                true});
        }
        const PrecoLinha preco = precoDaLinha(p, int(n));
        // A line whose row holds its price already, and its own charges where it has them, is not
        // written again either.
        if (antes && guardaExatamente(f, preco))
            continue;
        // The list and the text in mais grow together: whatever adds a column must add its value
        // at the same point, and the key values come after them all.
        QVariantList valores{preco.total.paraDouble(), preco.arredondamento.paraDouble(), preco.porBomba.paraDouble()};
        QString mais;
        if (preco.bombas) {
            valores << *preco.bombas;
            mais += QStringLiteral(", QTD_BOMBAS = ?");
        }
        // A manual line's own charges, in its row.
        if (f.encargosProprios()) {
            mais += QStringLiteral(", ENCARGO_EMBALAGEM = ?, ENCARGO_FRETE = ?, ENCARGO_FINANCEIRO = ?, "
                                   "ENCARGO_OUTROS = ?, ENCARGO_COMISSAO = ?");
            for (const Decimal& e : f.encargos.percentuais)
                valores << e.paraDouble();
        }
        valores << p.numero << p.versao << f.linha;
        escritas.push_back({{QStringLiteral("UPDATE LINHA_PROPOSTA SET VALOR_UNITARIO = ?, VALOR_ARREDONDAMENTO = ?, "
                                            "VALOR_UNIT_LIN_PROPOSTA = ?%1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                            "LINHA_PROPOSTA = ?")
                                 .arg(mais),
                             valores},
                            Mensagem("Os preços não foram gravados (item %1): %2").arg(f.linha),
                            true});
    }
    // The proposal's charges, unless its row holds them already (as read, which confereLido found
    // stored so).
    const auto percentuaisGuardados = [&p] {
        // With no snapshot, or not exactly one row in it, the charges are taken as not stored and
        // are written.
        if (!p.lido || p.lido->percentuais.size() != 1)
            return false;
        const QString& texto = p.lido->percentuais.begin()->second;
        const char* const colunas[] = {"PERCENTO_EMBALAGEM", "PERCENTO_FRETE", "PERCENTO_ENCARGOS_FINAN", "PERCENTO_OUTROS",
                                       "PERCENTO_COMISSAO"};
        for (size_t k = 0; k < std::size(colunas); ++k) {
            bool ok = false;
            const double guardado = db::valorRetratado(texto, QString::fromLatin1(colunas[k])).toDouble(&ok);
            // A text that is not a number, as for an empty column, also leads to writing. This is
            // how defaults that were only shown reach the table when the sheets are saved.
            if (!ok || guardado != p.percentuais[k].paraDouble())
                return false;
        }
        return true;
    };
    // Not marked as having to find its row, unlike the writes above.
    if (p.folhaDosPercentuais() >= 0 && !percentuaisGuardados())
        escritas.push_back({{QStringLiteral("UPDATE PROPOSTA SET PERCENTO_EMBALAGEM = ?, PERCENTO_FRETE = ?, "
                                            "PERCENTO_ENCARGOS_FINAN = ?, PERCENTO_OUTROS = ?, PERCENTO_COMISSAO = ? "
                                            "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {p.percentuais[0].paraDouble(), p.percentuais[1].paraDouble(), p.percentuais[2].paraDouble(),
                              p.percentuais[3].paraDouble(), p.percentuais[4].paraDouble(), p.numero, p.versao}},
                            Mensagem("Os preços não foram gravados (percentuais da proposta): %1"),
                            false});
    // Every write with the reads of the proposal's totals: one round trip on the server, however many
    // rows changed; then the totals.
    const Mensagem totais("Os preços não foram gravados (totais da proposta): %1");
    QList<db::Pedido> pedidos;
    for (const Escrita& e : escritas)
        pedidos << e.pedido;
    // Put after the writes, so that these reads see the new prices of the lines.
    pedidos << pedidosDosTotais(p.numero, p.versao);
    qsizetype falhou = -1;
    std::vector<QSqlQuery> q;
    try {
        q = db::execJuntos(db, pedidos, &falhou);
    } catch (const StatusDesatualizado&) {
        throw;
    } catch (const db::DbError& e) {
        // falhou is the position of the failed statement. With 4 writes, 0 to 3 name their own
        // step, while a later position, or -1 when none is known, is reported as a failure of the
        // totals.
        throw FalhaGravacao(e.noPasso(falhou >= 0 && size_t(falhou) < escritas.size() ? escritas[size_t(falhou)].onde : totais));
    }
    // The statements have all run by now. A missing row still cancels the save, because the
    // exception leaves before the commit.
    for (size_t k = 0; k < escritas.size(); ++k)
        if (escritas[k].uma)
            exigeUma(q[k], escritas[k].onde);
    passo(totais, [&] {
        // The two results after the writes are the reads added by pedidosDosTotais. They give the
        // update of the proposal's totals, run last and apart because its values depend on them.
        const db::Pedido u = totaisDaProposta(p.numero, p.versao, q[escritas.size()], q[escritas.size() + 1]);
        db::exec(db, u.sql, u.valores);
    });
}

EscolhaImpressao escolheImpressao(const PlanilhaPrecos& p, const QString& resposta)
{
    bool ok = false;
    // An answer that is blank or not a whole number gives the default choice, kept apart from
    // Invalido, which is a number that matches nothing.
    const int n = resposta.trimmed().toInt(&ok);
    if (!ok)
        return {};
    if (!p.folhas.empty() && n == p.maiorLinha() + 1)
        return {EscolhaImpressao::Tipo::Resumo, -1};
    const int f = p.folhaDaLinha(n);
    if (f >= 0)
        return {EscolhaImpressao::Tipo::Folha, f};
    return {EscolhaImpressao::Tipo::Invalido, -1};
}

} // namespace vortiga::precos
