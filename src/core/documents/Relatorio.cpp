#include "documents/Relatorio.h"

#include "documents/Rtf.h"

#include <algorithm>
#include <stdexcept>

namespace vortiga::relatorio {

double larguraPapel(Papel p) { return p == Papel::Carta ? 215.9 : 210.0; }
double alturaPapel(Papel p) { return p == Papel::Carta ? 279.4 : 297.0; }

Fonte fonte(double pontos, bool negrito, bool italico, bool sublinhado, const QString& nome)
{
    Fonte f;
    f.nome = nome;
    f.pontos = pontos;
    f.negrito = negrito;
    f.italico = italico;
    f.sublinhado = sublinhado;
    return f;
}

// ---------------------------------------------------------------------------------------------
// Bands

Item& Banda::item(const QString& n)
{
    if (Item* i = procura(n))
        return *i;
    throw std::out_of_range("band " + nome.toStdString() + " has no item " + n.toStdString());
}

const Item& Banda::item(const QString& n) const
{
    return const_cast<Banda*>(this)->item(n);
}

Item* Banda::procura(const QString& n)
{
    for (Item& i : itens)
        if (i.nome == n)
            return &i;
    return nullptr;
}

namespace {

Item novo(const QString& nome, TipoItem tipo, double x, double y)
{
    Item i;
    i.nome = nome;
    i.tipo = tipo;
    i.x = x;
    i.y = y;
    return i;
}

} // namespace

Item& Banda::rotulo(const QString& n, double x, double y, const QString& legenda, const Fonte& f)
{
    Item i = novo(n, TipoItem::Rotulo, x, y);
    i.texto = legenda;
    i.fonte = f;
    itens.push_back(std::move(i));
    return itens.back();
}

Item& Banda::texto(const QString& n, double x, double y, const QString& valor, const Fonte& f)
{
    Item i = novo(n, TipoItem::Texto, x, y);
    i.texto = valor;
    i.fonte = f;
    itens.push_back(std::move(i));
    return itens.back();
}

Item& Banda::caixa(const QString& n, TipoItem tipo, double x, double y, double largura, double altura,
                   const QString& t, const Fonte& f, Alinhamento a)
{
    Item i = novo(n, tipo, x, y);
    i.largura = largura;
    i.altura = altura;
    i.texto = t;
    i.fonte = f;
    i.alinhamento = a;
    itens.push_back(std::move(i));
    return itens.back();
}

Item& Banda::memo(const QString& n, double x, double y, double largura, double altura, const QString& linhas,
                  const Fonte& f)
{
    Item& i = caixa(n, TipoItem::Memo, x, y, largura, altura, linhas, f);
    i.quebra = true;
    return i;
}

Item& Banda::quadro(const QString& n, double x, double y, double largura, double altura, double caneta)
{
    Item& i = caixa(n, TipoItem::Quadro, x, y, largura, altura);
    i.caneta = caneta;
    return i;
}

Item& Banda::reguaHorizontal(const QString& n, double x, double y, double largura, double caneta)
{
    Item& i = caixa(n, TipoItem::Regua, x, y, largura, 0);
    i.caneta = caneta;
    return i;
}

Item& Banda::reguaVertical(const QString& n, double x, double y, double altura, double caneta)
{
    Item& i = caixa(n, TipoItem::Regua, x, y, 0, altura);
    i.caneta = caneta;
    return i;
}

Item& Banda::figura(const QString& n, double x, double y, double largura, double altura, const QString& chave)
{
    return caixa(n, TipoItem::Figura, x, y, largura, altura, chave);
}

Item& Banda::textoRico(const QString& n, double x, double y, double largura, double altura,
                       std::shared_ptr<const rtf::Documento> texto, const Fonte& base)
{
    Item& i = caixa(n, TipoItem::TextoRico, x, y, largura, altura, {}, base);
    i.rico = std::move(texto);
    i.cresce = true;
    return i;
}

// ---------------------------------------------------------------------------------------------
// Pages

const ItemPosto* Pagina::procura(const QString& n) const
{
    for (const ItemPosto& i : itens)
        if (i.nome == n)
            return &i;
    return nullptr;
}

QString Pagina::texto(const QString& n) const
{
    const ItemPosto* i = procura(n);
    return i ? i->texto : QString();
}

QStringList Pagina::textos() const
{
    QStringList r;
    for (const ItemPosto& i : itens)
        if (i.tipo == TipoItem::Rotulo || i.tipo == TipoItem::Texto || i.tipo == TipoItem::Memo)
            r << i.texto;
    return r;
}

// ---------------------------------------------------------------------------------------------
// Measuring

namespace {
constexpr double kMmPorPonto = 25.4 / 72.0;
}

double Medidor::largura(const QString& texto, const Fonte& f) const
{
    return texto.size() * f.pontos * kMmPorPonto * (f.negrito ? 0.55 : 0.5);
}

double Medidor::alturaLinha(const Fonte& f) const
{
    return f.pontos * kMmPorPonto * 1.15;
}

QStringList quebraLinhas(const QString& texto, const Fonte& f, double largura, const Medidor& m)
{
    QStringList linhas;
    const QStringList paragrafos = texto.split(QLatin1Char('\n'));
    for (const QString& par : paragrafos) {
        QString semFim = par;
        while (semFim.endsWith(QLatin1Char(' ')))
            semFim.chop(1);
        if (largura <= 0 || m.largura(semFim, f) <= largura) {
            linhas << par;
            continue;
        }
        QString atual;
        const QStringList palavras = par.split(QLatin1Char(' '));
        for (const QString& p : palavras) {
            const QString tentativa = atual.isEmpty() ? p : atual + QLatin1Char(' ') + p;
            // Blanks closing a line take no room on it.
            QString medida = tentativa;
            while (medida.endsWith(QLatin1Char(' ')))
                medida.chop(1);
            if (atual.isEmpty() || m.largura(medida, f) <= largura) {
                atual = tentativa;
            } else {
                linhas << atual;
                atual = p;
            }
        }
        linhas << atual;
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

struct BandaPosta {
    std::vector<ItemPosto> itens; // y relative to the band's top
    double altura = 0;
};

BandaPosta colocaBanda(const Banda& b, const Opcoes& o, const Medidor& m, double esquerda)
{
    BandaPosta r;
    r.altura = b.altura;
    for (const Item& i : b.itens) {
        if (!i.visivel)
            continue;
        ItemPosto p;
        p.nome = i.nome;
        p.banda = b.nome;
        p.tipo = i.tipo;
        p.x = esquerda + i.x;
        p.y = i.y;
        p.largura = i.largura;
        p.altura = i.altura;
        p.fonte = i.fonte;
        p.alinhamento = i.alinhamento;
        p.caneta = i.caneta;
        p.preenchido = i.preenchido;
        switch (i.tipo) {
        case TipoItem::TextoRico:
        case TipoItem::Rotulo:
        case TipoItem::Texto:
        case TipoItem::Memo: {
            QString t = i.tipo == TipoItem::TextoRico ? (i.rico ? i.rico->textoPlano() : QString()) : i.texto;
            if (i.tipo == TipoItem::TextoRico)
                p.tipo = TipoItem::Memo;
            if (i.tipo == TipoItem::Rotulo && o.traduz && !t.isEmpty())
                t = o.traduz(t);
            if (t.isEmpty() || (p.tipo != TipoItem::Memo && t.trimmed().isEmpty() && i.largura <= 0))
                continue;
            const bool quebra = (i.quebra || i.tipo == TipoItem::Memo || i.tipo == TipoItem::TextoRico) && i.largura > 0;
            if (i.encolhe && i.largura > 0 && !quebra)
                while (p.fonte.pontos > 6 && m.largura(t, p.fonte) > i.largura)
                    p.fonte.pontos = std::max(6.0, p.fonte.pontos - 0.5);
            const QStringList linhas = quebra ? quebraLinhas(t, p.fonte, i.largura, m) : t.split(QLatin1Char('\n'));
            p.alturaLinha = m.alturaLinha(p.fonte);
            const double precisa = linhas.size() * p.alturaLinha;
            if (p.largura <= 0) {
                double w = 0;
                for (const QString& l : linhas)
                    w = std::max(w, m.largura(l, p.fonte));
                p.largura = w;
            }
            if (p.altura <= 0 || (i.cresce && precisa > p.altura))
                p.altura = precisa;
            p.texto = linhas.join(QLatin1Char('\n'));
            // A growing box, and a broken text without a height of its own, make the band as
            // tall as their lines need.
            if (i.cresce || (quebra && i.altura <= 0))
                r.altura = std::max(r.altura, i.y + p.altura);
            break;
        }
        case TipoItem::Quadro:
        case TipoItem::Regua:
        case TipoItem::Figura:
            p.texto = i.texto;
            break;
        }
        r.itens.push_back(std::move(p));
    }
    return r;
}

void assenta(Pagina& pagina, BandaPosta&& b, double topo)
{
    for (ItemPosto& i : b.itens) {
        i.y += topo;
        pagina.itens.push_back(std::move(i));
    }
}

void montaRelatorio(Relatorio& r, Documento& doc, int total, const Opcoes& o, const Medidor& m)
{
    if (r.linhas <= 0 || !r.detalhe)
        return;
    if (r.aoIniciar)
        r.aoIniciar();
    const double esquerda = r.margens.esquerda;
    const double topo = r.margens.topo;
    const double fundo = alturaPapel(r.papel) - r.margens.base;
    const double rodapeAltura = r.rodape ? r.rodape->altura : 0;

    bool aberta = false;
    double y = topo;
    auto fecha = [&] {
        if (r.rodape) {
            Banda b = *r.rodape;
            const InfoPagina info{int(doc.paginas.size()), total};
            if (r.antesRodape)
                r.antesRodape(b, info);
            BandaPosta bp = colocaBanda(b, o, m, esquerda);
            const double alt = bp.altura;
            assenta(doc.paginas.back(), std::move(bp), fundo - alt);
        }
        aberta = false;
    };

    for (int linha = 0; linha < r.linhas; ++linha) {
        Banda d = *r.detalhe;
        const InfoPagina aqui{int(doc.paginas.size()) + (aberta ? 0 : 1), total};
        if (r.antesDetalhe)
            r.antesDetalhe(d, linha, aqui);
        BandaPosta dp = colocaBanda(d, o, m, esquerda);
        if (!aberta || y + dp.altura > fundo - rodapeAltura + 1e-6) {
            if (aberta)
                fecha();
            Pagina p;
            p.papel = r.papel;
            p.relatorio = r.nome;
            doc.paginas.push_back(std::move(p));
            aberta = true;
            y = topo;
            if (r.cabecalho) {
                Banda c = *r.cabecalho;
                const InfoPagina info{int(doc.paginas.size()), total};
                if (r.antesCabecalho)
                    r.antesCabecalho(c, info);
                BandaPosta cp = colocaBanda(c, o, m, esquerda);
                const double alt = cp.altura;
                assenta(doc.paginas.back(), std::move(cp), y);
                y += alt;
            }
        }
        const double alt = dp.altura;
        assenta(doc.paginas.back(), std::move(dp), y);
        y += alt;
    }
    if (r.sumario && aberta) {
        Banda s = *r.sumario;
        const InfoPagina aqui{int(doc.paginas.size()), total};
        if (r.antesSumario)
            r.antesSumario(s, aqui);
        BandaPosta sp = colocaBanda(s, o, m, esquerda);
        if (y + sp.altura > fundo - rodapeAltura + 1e-6) {
            fecha();
            Pagina p;
            p.papel = r.papel;
            p.relatorio = r.nome;
            doc.paginas.push_back(std::move(p));
            aberta = true;
            y = topo;
            if (r.cabecalho) {
                Banda c = *r.cabecalho;
                const InfoPagina info{int(doc.paginas.size()), total};
                if (r.antesCabecalho)
                    r.antesCabecalho(c, info);
                BandaPosta cp = colocaBanda(c, o, m, esquerda);
                const double altc = cp.altura;
                assenta(doc.paginas.back(), std::move(cp), y);
                y += altc;
            }
        }
        const double alt = sp.altura;
        assenta(doc.paginas.back(), std::move(sp), y);
        y += alt;
    }
    if (aberta)
        fecha();
}

} // namespace

Documento monta(Relatorio& relatorio, const Opcoes& opcoes)
{
    return monta(std::vector<Relatorio*>{&relatorio}, opcoes);
}

Documento monta(const std::vector<Relatorio*>& relatorios, const Opcoes& opcoes, const QString& nome)
{
    const Medidor padrao;
    const Medidor& m = opcoes.medidor ? *opcoes.medidor : padrao;
    Documento doc;
    doc.nome = nome;
    for (const Relatorio* r : relatorios)
        if (doc.nome.isEmpty() && r)
            doc.nome = r->titulo;
    const bool duas = std::any_of(relatorios.begin(), relatorios.end(),
                                  [](const Relatorio* r) { return r && r->contaPaginas; });
    int total = 0;
    for (int passagem = 0; passagem < (duas ? 2 : 1); ++passagem) {
        doc.paginas.clear();
        for (Relatorio* r : relatorios)
            if (r)
                montaRelatorio(*r, doc, passagem == 1 ? total : 0, opcoes, m);
        total = int(doc.paginas.size());
    }
    return doc;
}

} // namespace vortiga::relatorio
