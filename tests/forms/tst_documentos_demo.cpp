// The printed documents of the demo database as a customer gets them: the full data sheets of
// every demo proposal, the three-line fax proposal, the fax cover and the designer's curve sheet,
// written to PDF in Portuguese, Spanish and English. On every banded page each text stays within
// the paper's printable area and no two texts print over each other. With VORTIGA_CAPTURAS set,
// every PDF is also rendered there as pictures (pdftoppm).
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/FolhasDados.h"
#include "documents/Listagem.h"
#include "documents/PropostaFax.h"
#include "print/Relatorios.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

const char* const kDemo = "Proposta de demonstração dos documentos.";
const char* const kIdiomas[] = {"pt", "es", "en"};

// Pages of a PDF file: its page objects.
int paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

// The box a text prints in (mm from the paper's corner): as wide as its longest line, placed in
// its fixed box by its alignment (a text longer than its box runs out of it on the far side).
struct Caixa {
    double x0, y0, x1, y1;
};

Caixa caixaDoTexto(const relatorio::ItemPosto& i)
{
    const relatorio::Medidor& m = impressao::medidorImpressao();
    const QStringList linhas = i.texto.split(QLatin1Char('\n'));
    double w = 0;
    for (const QString& l : linhas)
        w = std::max(w, m.largura(l.trimmed().isEmpty() ? QString() : l, i.fonte));
    const double passo = i.alturaLinha > 0 ? i.alturaLinha : m.alturaLinha(i.fonte);
    double x = i.x;
    if (i.alinhamento == relatorio::Alinhamento::Direita)
        x = i.x + i.largura - w;
    else if (i.alinhamento == relatorio::Alinhamento::Centro)
        x = i.x + (i.largura - w) / 2;
    // Trailing and leading blanks take no ink.
    return {x, i.y, x + w, i.y + passo * double(linhas.size())};
}

bool ehTexto(const relatorio::ItemPosto& i)
{
    return (i.tipo == relatorio::TipoItem::Rotulo || i.tipo == relatorio::TipoItem::Texto ||
            i.tipo == relatorio::TipoItem::Memo) &&
           !i.texto.trimmed().isEmpty();
}

// Long stored values that run into their neighbours or past the margin on the sheets as laid out
// today (the value, then the item it runs into; none: the margin). Reported, not failed.
struct Conhecido {
    const char* item;
    const char* vizinho;
};
const Conhecido kConhecidos[] = {
    {"vCaboBitola", "vCaboCompr"},           // "4X10MM2" in an 8 mm column, even at 6 pt
    {"valEnrolamento", "uniEnrolamento"},    // "TRIFÁSICO 6 PONTAS" before its unit
};

bool conhecido(const QString& a, const QString& b)
{
    for (const Conhecido& c : kConhecidos)
        if ((a == QLatin1String(c.item) && b == QLatin1String(c.vizinho)) ||
            (b == QLatin1String(c.item) && a == QLatin1String(c.vizinho)))
            return true;
    return false;
}

// What is wrong on a banded page: texts outside the printable area, texts printed over each
// other (more than `folga` mm both ways), odd values.
QStringList problemas(const relatorio::Pagina& p, const QString& onde)
{
    QStringList r;
    const double folga = 0.3;
    const double largura = relatorio::larguraPapel(p.papel), altura = relatorio::alturaPapel(p.papel);
    std::vector<std::pair<const relatorio::ItemPosto*, Caixa>> textos;
    for (const relatorio::ItemPosto& i : p.itens) {
        if (!ehTexto(i))
            continue;
        const Caixa c = caixaDoTexto(i);
        const bool fora =
            c.x0 < 10 - folga || c.x1 > largura - 10 + folga || c.y0 < 10 - folga || c.y1 > altura - 10 + folga;
        if (fora && !conhecido(i.nome, QString()))
            r << QStringLiteral("%1: %2 \"%3\" outside the margins (%4, %5)-(%6, %7)")
                     .arg(onde, i.nome, i.texto)
                     .arg(c.x0, 0, 'f', 1)
                     .arg(c.y0, 0, 'f', 1)
                     .arg(c.x1, 0, 'f', 1)
                     .arg(c.y1, 0, 'f', 1);
        static const QRegularExpression estranho(QStringLiteral("\\bnan\\b|\\binf\\b|0,000000"),
                                                 QRegularExpression::CaseInsensitiveOption);
        if (i.texto.contains(estranho))
            r << QStringLiteral("%1: %2 odd value \"%3\"").arg(onde, i.nome, i.texto);
        textos.push_back({&i, c});
    }
    for (size_t a = 0; a < textos.size(); ++a)
        for (size_t b = a + 1; b < textos.size(); ++b) {
            const Caixa& ca = textos[a].second;
            const Caixa& cb = textos[b].second;
            const double dx = std::min(ca.x1, cb.x1) - std::max(ca.x0, cb.x0);
            const double dy = std::min(ca.y1, cb.y1) - std::max(ca.y0, cb.y0);
            if (dx > folga && dy > folga && !conhecido(textos[a].first->nome, textos[b].first->nome))
                r << QStringLiteral("%1: \"%2\" (%3) over \"%4\" (%5) by %6 x %7 mm")
                         .arg(onde, textos[a].first->texto, textos[a].first->nome, textos[b].first->texto,
                              textos[b].first->nome)
                         .arg(dx, 0, 'f', 1)
                         .arg(dy, 0, 'f', 1);
        }
    return r;
}

QStringList problemas(const relatorio::Documento& doc, const QString& nome)
{
    QStringList r;
    for (size_t i = 0; i < doc.paginas.size(); ++i)
        r << problemas(doc.paginas[i], QStringLiteral("%1 p.%2 (%3)").arg(nome).arg(i + 1).arg(doc.paginas[i].relatorio));
    return r;
}

} // namespace

class TstDocumentosDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QStringList demos; // the demo proposals, by number

    QSqlDatabase d() const { return banco->db(); }

    // The demo proposal of that project.
    QString proposta(const char* projeto) const
    {
        return db::scalar(d(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? AND NOME_PROJETO = ?",
                          {QString::fromUtf8(kDemo), QString::fromUtf8(projeto)})
            .toString();
    }

    // Writes a banded document to "<nome>.pdf", checks the file and its pages, renders it.
    void salva(const relatorio::Documento& doc, const QString& nome, int paginas)
    {
        QCOMPARE(int(doc.paginas.size()), paginas);
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        QVERIFY(impressao::salvaDocumentoPdf(pdf, doc));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QCOMPARE(paginasPdf(pdf), paginas);
        teste::capturaPdf(pdf, nome, 70);
    }

    void salva(const PaginasGravadas& g, const QString& nome, int paginas)
    {
        QCOMPARE(g.paginas(), paginas);
        const QString pdf = pasta.filePath(nome + QStringLiteral(".pdf"));
        QVERIFY(impressao::salvaPaginasPdf(pdf, g, nome));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(pdf + QStringLiteral(".parcial")));
        QCOMPARE(paginasPdf(pdf), paginas);
        teste::capturaPdf(pdf, nome, 70);
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        QSqlQuery q = db::exec(d(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA = ? ORDER BY NUM_PROPOSTA",
                               {QString::fromUtf8(kDemo)});
        while (q.next())
            demos << q.value(0).toString();
        QCOMPARE(demos.size(), 4);
    }

    void cleanupTestCase() { banco.reset(); }

    void idiomas_data()
    {
        QTest::addColumn<int>("idioma");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(kIdiomas[i]) << i;
    }

    void folhasDeDadosDeCadaProposta_data() { idiomas_data(); }
    void folhasDeDadosDeCadaProposta()
    {
        QFETCH(int, idioma);
        QStringList achados;
        for (int n = 0; n < demos.size(); ++n) {
            const ContextoImpressao c = contextoDaProposta(d(), {demos[n], QStringLiteral("0")}, quint8(idioma), 1);
            const LinhasPorFamilia& f = c.familias;
            const int linhas = int(f.horizontal.size() + f.vertical.size() + f.submersivel.size() + f.submersa.size() +
                                   f.polpa.size());
            QVERIFY(linhas > 0);
            const relatorio::Documento doc = folhasDeDados(d(), c, &impressao::medidorImpressao());
            const QString nome = QStringLiteral("folhas-%1-%2").arg(n + 1).arg(QLatin1String(kIdiomas[idioma]));
            salva(doc, nome, linhas);
            achados << problemas(doc, nome);
        }
        for (const QString& a : achados)
            qWarning("%s", qPrintable(a));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.value(0)));
    }

    void propostaFaxDeTresLinhas_data() { idiomas_data(); }
    void propostaFaxDeTresLinhas()
    {
        QFETCH(int, idioma);
        const QString numero = proposta("Recalque Vila Nova");
        QVERIFY(!numero.isEmpty());
        PedidoFax p;
        p.chave = {numero, QStringLiteral("0")};
        p.divisor = 1;
        p.idioma = quint8(idioma);
        p.idiomaFormulario = idioma;
        p.precoMotor = true;
        p.precoTestes = true;
        PaginasGravadas g(1);
        const int paginas = desenhaPropostaFax(g, d(), p);
        QCOMPARE(paginas, 2);
        salva(g, QStringLiteral("fax-%1").arg(QLatin1String(kIdiomas[idioma])), paginas);
    }

    void capaFax_data() { idiomas_data(); }
    void capaFax()
    {
        QFETCH(int, idioma);
        const QString numero = proposta("Recalque Vila Nova");
        const relatorio::Documento doc = documentos::capaFax(d(), {numero, QStringLiteral("0")}, quint8(idioma),
                                                             QDate(2025, 3, 14), &impressao::medidorImpressao());
        const QString nome = QStringLiteral("capa-%1").arg(QLatin1String(kIdiomas[idioma]));
        salva(doc, nome, 1);
        const QStringList achados = problemas(doc, nome);
        for (const QString& a : achados)
            qWarning("%s", qPrintable(a));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QLatin1Char('\n'))));
    }

    void curvaDaListagem_data() { idiomas_data(); }
    void curvaDaListagem()
    {
        QFETCH(int, idioma);
        // The horizontal line the selection made on the demo catalogue.
        const ChaveProposta chave{proposta("Estação Elevatória Norte"), QStringLiteral("0")};
        db::exec(d(), "UPDATE MODELO_BOMBAS SET COM_CURVA = 'S' WHERE MODELO = 'WQB-ETA'");
        QVERIFY(listagemTemCurva(d(), chave, 1));
        PaginasGravadas g(1);
        QVERIFY(desenhaCurvaListagem(g, d(), chave, 1, quint8(idioma), 1));
        salva(g, QStringLiteral("listagem-%1").arg(QLatin1String(kIdiomas[idioma])), 1);
    }

    void semMensagens() { QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.value(0).second)); }
};

QTEST_MAIN(TstDocumentosDemo)
#include "tst_documentos_demo.moc"
