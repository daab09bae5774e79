// The frame of the simplified proposal: the lines a request prints, the page of each line (framed
// header, model line, headings, the family body, the foot) and the curve box.
#include "documents/FaxComum.h"

#include "curves/FolhaCaracteristica.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/ValoresLinha.h"
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "translation/Dicionario.h"
#include "units/Unidades.h"

#include <algorithm>
#include <map>
#include <set>

namespace vortiga::documentos {

namespace {

const QString kProjetista = QStringLiteral("PROJETISTA");

// The families with a page of their own: horizontal, submersible, submersa and slurry.
bool familiaComPagina(const QString& letra)
{
    return letra == QLatin1String("H") || letra == QLatin1String("B") || letra == QLatin1String("S") ||
           letra == QLatin1String("L");
}

// The family page a line's data print on: the page of the family row the line's editor or form
// stores, not its catalogue letter. A line of a manual editor (TIPO_SELECAO "S") keeps the row of
// its editor's family: an engine-driven set (the engine-driven editor's models, the catalogue's "E"
// among them) a HORIZONTAL row with its engine as driver, the horizontal page, which prints them; a
// drainage set a SUBMERSIVEL row, the submersible page. The selection and the data sheets keep the
// row of the catalogue's letter.
QString letraDaPagina(const QSqlRecord& linha)
{
    const QString letra = campo(linha, QStringLiteral("TIPO_DATASHEET"));
    if (campo(linha, QStringLiteral("TIPO_SELECAO")) != QLatin1String("S"))
        return letra;
    const QChar editor = manual::letraEditor(campo(linha, QStringLiteral("MODELO")), letra);
    if (editor == QLatin1Char('E'))
        return QStringLiteral("H");
    if (editor == QLatin1Char('D'))
        return QStringLiteral("B");
    return letra;
}

// Whether a line prints its family's page: a line of such a family made by the selection or typed
// on a data sheet or an editor. A line registered only on the follow-up sheet (TIPO_SELECAO "F")
// has no family row: it prints, as the lines of the other families do, the page of the line's own
// data (fax::corpoDaLinha).
bool paginaDaFamilia(const QSqlRecord& linha)
{
    return campo(linha, QStringLiteral("TIPO_SELECAO")) != QLatin1String("F") && familiaComPagina(letraDaPagina(linha));
}

void texto(curvas::Canvas& t, int x, int y, const QString& s, int tamanho, int estilo)
{
    if (s.isEmpty())
        return;
    t.defineTamanhoFonte(tamanho);
    t.defineEstiloFonte(estilo);
    t.texto(x, y, s);
}

// The item of the header: the line number; an alternative adds " - ", "Alternativa do item" and
// the basic line it refers to.
QString textoItem(const fax::PaginaFax& p)
{
    QString t = p.formato.printf(p.registro.value(QStringLiteral("LINHA_PROPOSTA")), QStringLiteral("%d"));
    if (campo(p.registro, QStringLiteral("TIPO_LINHA_PROPOSTA")) != QLatin1String("B"))
        t += QStringLiteral(" - ") + p.traduz(QStringLiteral("Alternativa do item")) + QLatin1Char(' ') +
             campo(p.registro, QStringLiteral("LINHA_REF_ALTERN"));
    return t;
}

// A caption of the header and its value: the caption ends the space before its value (a longer
// translation, or a caption that reaches its value, grows to the left), so the two never touch.
void campoCabecalho(curvas::Canvas& t, int xLegenda, int yLegenda, const QString& legenda, int tamanhoLegenda, int xValor,
                    int yValor, const QString& valor, int tamanhoValor, int estiloValor)
{
    t.defineTamanhoFonte(tamanhoLegenda);
    t.defineEstiloFonte(curvas::Normal);
    const int x = std::min(xLegenda, xValor - curvas::kFolgaTexto - t.larguraTexto(legenda.trimmed()));
    texto(t, std::max(0, x), yLegenda, legenda, tamanhoLegenda, curvas::Normal);
    texto(t, xValor, yValor, valor, tamanhoValor, estiloValor);
}

void cabecalho(fax::PaginaFax& p)
{
    using namespace curvas;
    Canvas& t = p.tela;
    const auto& tr = p.traduz;
    const QString data = p.pedido.hoje.toString(QStringLiteral("dd/MM/yyyy"));
    const QString tag = campo(p.registro, QStringLiteral("TAG"));
    if (p.projetista()) {
        campoCabecalho(t, 300, 550, tr(QStringLiteral("Cliente:")), 10, 650, 540,
                       campo(p.proposta, QStringLiteral("NOME_FANTASIA")), 10, Normal);
        campoCabecalho(t, 2000, 550, tr(QStringLiteral("S/Ref.:")), 10, 2350, 540,
                       campo(p.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")), 10, Normal);
        campoCabecalho(t, 3900, 550, tr(QStringLiteral("Data:")), 10, 4100, 540, data, 10, Normal);
        campoCabecalho(t, 280, 700, tr(QStringLiteral("Contato:")), 10, 650, 700, campo(p.proposta, QStringLiteral("CONTATO")),
                       10, Normal);
        campoCabecalho(t, 2000, 700, tr(QStringLiteral("Tel/Fax:")), 10, 2600, 700,
                       campo(p.proposta, QStringLiteral("CARGO_CONTATO")), 10, Normal);
        campoCabecalho(t, 3300, 700, tr(QStringLiteral("Tag: ")), 10, 3500, 700, tag, 10, Normal);
        return;
    }
    const QString ref = p.proposta ? campo(p.proposta, QStringLiteral("NUM_PROPOSTA")) + QLatin1Char('-') +
                                         campo(p.proposta, QStringLiteral("VERSAO_PROPOSTA"))
                                   : QString();
    campoCabecalho(t, 300, 550, tr(QStringLiteral("N/Ref.:")), 10, 650, 540, ref, 12, Negrito);
    campoCabecalho(t, 2000, 550, tr(QStringLiteral("S/Ref.:")), 10, 2350, 540,
                   campo(p.proposta, QStringLiteral("NUM_SOLICITACAO_CLIENTE")), 12, Negrito);
    campoCabecalho(t, 3900, 550, tr(QStringLiteral("Data:")), 10, 4100, 540, data, 12, Negrito);
    campoCabecalho(t, 280, 700, tr(QStringLiteral("Item:")), 12, 600, 700, textoItem(p), 12, Negrito);
    campoCabecalho(t, 2000, 700, tr(QStringLiteral("Quantidade:")), 12, 2650, 700,
                   // What the line holds: its pump sets, or the one set of parts of a spare-parts line.
                   quantidadeDaLinha(p.registro.value(QStringLiteral("TIPO_DATASHEET")),
                                     p.registro.value(QStringLiteral("QTD_BOMBAS")), p.formato, tr),
                   12, Negrito);
    campoCabecalho(t, 3300, 700, tr(QStringLiteral("Tag: ")), 12, 3500, 700, tag, 12, Negrito);
}

fax::CorpoFax corpoDaFamilia(fax::PaginaFax& p)
{
    if (!paginaDaFamilia(p.registro))
        return fax::corpoDaLinha(p);
    const QString letra = letraDaPagina(p.registro);
    if (letra == QLatin1String("H"))
        return fax::corpoHorizontal(p);
    if (letra == QLatin1String("B"))
        return fax::corpoSubmersivel(p);
    if (letra == QLatin1String("S"))
        return fax::corpoSubmersa(p);
    return fax::corpoPolpa(p);
}

// One page: the frame, the family body, the foot and the curve box.
void desenhaPagina(fax::PaginaFax& p)
{
    using namespace curvas;
    Canvas& t = p.tela;
    const auto& tr = p.traduz;
    const QString letra = campo(p.registro, QStringLiteral("TIPO_DATASHEET"));

    t.defineDivisor(p.pedido.divisor);
    t.defineNomeFonte(QStringLiteral("Arial"));
    t.defineCorFonte(cores::Preto);
    t.defineTamanhoFonte(10);
    t.defineEstiloFonte(Normal);
    t.defineEstiloCaneta(EstiloCaneta::Solido);
    t.defineCorCaneta(cores::Preto);
    t.defineLarguraCaneta(4);
    t.retangulo(250, 500, 4650, 850);

    cabecalho(p);

    // A line of valves or spare parts is no pump set: its model is captioned as a model.
    texto(t, 250, 925,
          tr(fax::conjuntoMotobomba(letra) ? QStringLiteral("Conjunto Moto Bomba Modelo:") : QStringLiteral("Modelo:")), 15,
          Italico | Sublinhado);
    const QString modelo = fax::modeloDaLinha(p);
    texto(t, 2000, 925, modelo, 15, Italico);
    // The page of a line without a family page draws its operating heading only over rows it has.
    if (paginaDaFamilia(p.registro)) {
        texto(t, 250, 1150, tr(QStringLiteral("Dados Operacionais:")), 12, Negrito | Sublinhado);
        texto(t, 250, 2750, tr(QStringLiteral("Dados Construtivos:")), 11, Negrito | Sublinhado);
        texto(t, 250, 4650, tr(QStringLiteral("Materiais:")), 11, Negrito | Sublinhado);
    }
    t.defineTamanhoFonte(11);
    t.defineEstiloFonte(Normal);

    const fax::CorpoFax corpo = corpoDaFamilia(p);
    fax::rodapeFax(p, corpo);

    if (campo(p.registro, QStringLiteral("TIPO_SELECAO")) == QLatin1String("A")) {
        // The curve routine divides by the divisor it is given, the same as the canvas's.
        curvas::Imprime_Curva_Linha(t, p.db, p.pedido.chave.numero, p.pedido.chave.versao, p.linha, curvas::kAreaFax,
                                    corpo.diamInterno, corpo.diamExterno, p.pedido.idioma, p.pedido.divisor,
                                    campo(p.registro, QStringLiteral("FREQUENCIA")));
    } else {
        t.defineEstiloCaneta(EstiloCaneta::Solido);
        texto(t, 3000, 1350, tr(QStringLiteral("Elaboração Manual")), 20, Normal);
        t.defineTamanhoFonte(10);
    }
}

} // namespace

PedidoFax pedidoProjetista(int divisor, quint8 idioma, const QString& versao)
{
    PedidoFax p;
    p.chave = {kProjetista, versao};
    p.linha = 1;
    p.divisor = divisor;
    p.idioma = idioma;
    return p;
}

std::vector<int> linhasDoFax(const QSqlDatabase& db, const PedidoFax& p)
{
    // Every line of the version, read before any page is drawn, so a page is started only for a
    // line that prints.
    struct Linha {
        QString familia, vinculo;
    };
    std::map<int, Linha> linhas;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, TIPO_DATASHEET, LINHA_VINCULO FROM LINHA_PROPOSTA "
                                          "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                           {p.chave.numero, p.chave.versao});
    while (q.next())
        linhas[q.value(0).toInt()] = {q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};

    std::vector<int> r;
    if (p.linha) {
        if (linhas.count(*p.linha))
            r.push_back(*p.linha);
        return r;
    }
    // The spare-parts lines that a pump line names, with their price, on its page.
    std::set<int> nomeadas;
    for (const auto& [i, l] : linhas) {
        bool ok = false;
        const int vinculo = l.vinculo.toInt(&ok);
        if (l.familia != QLatin1String("P") && ok && vinculo != 0 && vinculo != i)
            nomeadas.insert(vinculo);
    }
    for (const auto& [i, l] : linhas)
        if (l.familia != QLatin1String("P") || !nomeadas.count(i))
            r.push_back(i);
    return r;
}

int desenhaPropostaFax(Paginador& paginas, const QSqlDatabase& db, const PedidoFax& p)
{
    const std::vector<int> linhas = linhasDoFax(db, p);
    if (linhas.empty())
        return 0;
    const std::shared_ptr<const Dicionario> dic = Dicionario::le(db);
    const quint8 idioma = p.idioma;
    const std::function<QString(const QString&)> traduz = [dic, idioma](const QString& t) {
        return dic->traduz(t, idioma);
    };
    const QVariantList chave{p.chave.numero, p.chave.versao};
    const std::optional<QSqlRecord> proposta =
        db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), chave);
    const std::optional<QSqlRecord> unidades =
        linhaPadraoUnitario(db, campo(proposta, QStringLiteral("NOME_PADRAO_UNITARIO")));

    int impressas = 0;
    for (const int i : linhas) {
        const std::optional<QSqlRecord> registro =
            db::first(db,
                      QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                     "AND LINHA_PROPOSTA = ?"),
                      {p.chave.numero, p.chave.versao, i});
        if (!registro)
            continue; // removed since the lines were read
        if (impressas > 0)
            paginas.novaPagina();
        const std::optional<QSqlRecord> construtivos =
            db::first(db, QStringLiteral("SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?"),
                      {campo(*registro, QStringLiteral("MODELO")), campo(*registro, QStringLiteral("TAMANHO"))});
        fax::PaginaFax pagina{paginas.tela(), db, p, i, *registro, proposta, unidades, construtivos,
                              Formato::doIdioma(idioma, campo(proposta, QStringLiteral("MOEDA"))), traduz, {}};
        desenhaPagina(pagina);
        ++impressas;
    }
    return impressas;
}

namespace fax {

void textoFax(PaginaFax& p, int x, int y, const QString& t, int tamanho, int estilo)
{
    texto(p.tela, x, y, t, tamanho, estilo);
}

void linhaFax(PaginaFax& p, int y, const QString& legenda, const QString& valor, const QString& unidade)
{
    using namespace curvas;
    // Each text at the x it was designed at, or right after the text before it when that one (a long
    // caption, a translation) reaches it, measured in the printer's font: nothing is printed over
    // the end of the text before it.
    const auto largura = [&p](const QString& t, int tamanho, int estilo) {
        p.tela.defineTamanhoFonte(tamanho);
        p.tela.defineEstiloFonte(estilo);
        return p.tela.larguraTexto(t);
    };
    int xValor = 1130;
    if (!legenda.isEmpty()) {
        const QString t = p.traduz(legenda);
        const QString doisPontos = QStringLiteral(":");
        const int xDoisPontos = std::max(1080, 250 + largura(t, 11, Normal) + kFolgaTexto);
        xValor = std::max(xValor, xDoisPontos + largura(doisPontos, 11, Normal) + kFolgaTexto);
        texto(p.tela, 250, y, t, 11, Normal);
        texto(p.tela, xDoisPontos, y, doisPontos, 11, Normal);
        p.xValores[y] = xValor;
    }
    const int xUnidade =
        valor.isEmpty() ? 1550 : std::max(1550, xValor + largura(valor, 10, Negrito | Italico) + kFolgaTexto);
    texto(p.tela, xValor, y, valor, 10, Negrito | Italico);
    // A unit only beside a figure: none after a text ("460T") or a blank.
    if (ehFigura(valor))
        texto(p.tela, xUnidade, y, unidade, 11, Normal);
}

int xDoValor(const PaginaFax& p, int y)
{
    const auto i = p.xValores.find(y);
    return i == p.xValores.end() ? 1130 : i->second;
}

void materiaisFax(PaginaFax& p, CorpoFax& corpo, const std::vector<MaterialFax>& materiais)
{
    int y = 4800;
    for (const MaterialFax& m : materiais) {
        if (m.legendaDoModelo || !m.valor.isEmpty())
            linhaFax(p, y, m.legenda, {});
        corpo.materiais << m.valor;
        y += 100;
    }
}

QString modeloDaLinha(PaginaFax& p)
{
    return p.registro.value(QStringLiteral("MODELO")).toString() + QLatin1Char(' ') + p.registro.value(QStringLiteral("TAMANHO")).toString() +
           sufixoModelo(p);
}

} // namespace fax

} // namespace vortiga::documentos
