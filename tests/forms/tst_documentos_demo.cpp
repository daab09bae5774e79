// The printed documents of the demo database as a customer gets them: the full data sheets of
// every demo proposal, the three-line fax proposal, the fax cover and the designer's curve sheet,
// written to PDF in Portuguese, Spanish and English. On every banded page each text stays within
// the paper's printable area and no two texts print over each other, measured with the fonts the
// pages print with; so it is on the data sheets of every proposal when each field holds the
// longest value the demo database stores for it. With VORTIGA_CAPTURAS set, every PDF is also
// rendered there as pictures (pdftoppm).
#include "app/CurvaCaracteristica.h"
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/CurvaProposta.h"
#include "documents/FolhaManual.h"
#include "documents/FolhasDados.h"
#include "documents/Listagem.h"
#include "documents/PropostaFax.h"
#include "hydraulics/Selecao.h"
#include "print/Relatorios.h"
#include "print/Tela.h"
#include "proposals/GravaLinha.h"
#include "selection/Curva.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Leiaute.h"
#include "support/LinhaSelecionada.h"
#include "support/LinhasManuais.h"
#include "support/NumerosImpressos.h"
#include "text/Texto.h"
#include "translation/Dicionario.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <optional>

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
        if (fora)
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
            if (dx > folga && dy > folga)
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

// The stored value of a column that prints longest; none when the column holds nothing.
std::optional<QVariant> maisLongo(const std::vector<QVariant>& valores)
{
    std::optional<QVariant> r;
    for (const QVariant& v : valores)
        if (!v.isNull() && !v.toString().trimmed().isEmpty() && (!r || v.toString().size() > r->toString().size()))
            r = v;
    return r;
}

// Gives every row of `tabela` that `filtro` selects (a condition with its values) the longest value
// each column holds among those rows, but for the columns of `fixas`.
void alongaTabela(const QSqlDatabase& d, const QString& tabela, const QSet<QString>& fixas, const QString& filtro = {},
                  const QVariantList& valores = {})
{
    const QString onde = filtro.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro;
    std::map<QString, std::vector<QVariant>> colunas;
    {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1%2").arg(tabela, onde), valores);
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                colunas[r.fieldName(i).toUpper()].push_back(r.value(i));
        }
    }
    for (const auto& [coluna, vs] : colunas)
        if (!fixas.contains(coluna))
            if (const std::optional<QVariant> v = maisLongo(vs))
                db::exec(d, QStringLiteral("UPDATE %1 SET %2 = ?%3").arg(tabela, coluna, onde), QVariantList{*v} + valores);
}

// The keys of the rows and the codes that choose what a sheet is or which of its variants prints
// (family, selection kind, model and size, the kind of a scope row).
const QSet<QString> kFixas{QStringLiteral("NUM_PROPOSTA"),  QStringLiteral("VERSAO_PROPOSTA"),
                           QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("TIPO_DATASHEET"),
                           QStringLiteral("TIPO_SELECAO"),  QStringLiteral("MODELO"),
                           QStringLiteral("TAMANHO"),       QStringLiteral("ACESSORIO_PARA_BOMBA"),
                           QStringLiteral("CODIGO_SYMIX"),  QStringLiteral("COMB_MATLS"),
                           QStringLiteral("LINHA_REF_ALTERN"), QStringLiteral("LINHA_VINCULO"),
                           QStringLiteral("NOME_PADRAO_UNITARIO"), QStringLiteral("MOEDA"),
                           QStringLiteral("STATUS")};

// The rows of a query's first two columns.
std::vector<QVariantList> pares(const QSqlDatabase& d, const QString& sql)
{
    std::vector<QVariantList> r;
    QSqlQuery q = db::exec(d, sql);
    while (q.next())
        r.push_back({q.value(0), q.value(1)});
    return r;
}

// Every field the data sheets print holds the longest value the database stores for it: the
// family rows of each family, the lines of each family and selection kind, the scope rows of each
// kind, the sizes' construction rows, the submersible motors and the proposals' headers.
void alongaValores(const QSqlDatabase& d)
{
    for (const char* tabela : {"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA", "CONSTRUTIVOS", "PROPOSTA"})
        alongaTabela(d, QString::fromLatin1(tabela), kFixas);
    for (const QVariantList& p :
         pares(d, QStringLiteral("SELECT DISTINCT TIPO_DATASHEET, TIPO_SELECAO FROM LINHA_PROPOSTA")))
        alongaTabela(d, QStringLiteral("LINHA_PROPOSTA"), kFixas, QStringLiteral("TIPO_DATASHEET = ? AND TIPO_SELECAO = ?"),
                     p);
    for (const QVariantList& p :
         pares(d, QStringLiteral("SELECT DISTINCT TIPO_DATASHEET, ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA")))
        alongaTabela(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"), kFixas,
                     QStringLiteral("TIPO_DATASHEET = ? AND ACESSORIO_PARA_BOMBA = ?"), p);
    alongaTabela(d, QStringLiteral("MOTOR_SUBMERSIVEL"), {QStringLiteral("CODIGO_MOTOR"), QStringLiteral("TENSAO_OPERACAO")});
}

// A unit standard and its factors (a typed value times the factor is the base value).
struct PadraoDeTeste {
    const char* nome;
    double qF, hF;
};
const PadraoDeTeste kPadroes[] = {{"US", 0.22712471, 0.3048}, {"SI", 1, 1}, {"SI l/s", 3.6, 1}};

// A horizontal line the selection made for a viscous liquid (60 cSt), saved in a proposal of the
// unit standard `p`: its chart captions both points, its pages print the correction factors. The
// pump it chose; nothing (after a warning with the reason) when the run or the save failed.
std::optional<hidraulica::Candidato> gravaLinhaViscosa(const QSqlDatabase& d, const QString& numero, const PadraoDeTeste& p)
{
    const teste::LinhaViscosa l = teste::gravaLinhaViscosa(d, numero, QString::fromUtf8(p.nome), p.qF, p.hF);
    if (!l.candidato)
        qWarning("%s", qPrintable(l.falha));
    return l.candidato;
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

    // The data sheets of every proposal version of the demo database, each field holding the
    // longest value stored for it, in the three print languages.
    void folhasComOsValoresMaisLongos_data() { teste::linhasBanco(); }
    void folhasComOsValoresMaisLongos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        // A database of its own; the other tests read the demo database as shipped again.
        struct Reabre {
            std::unique_ptr<teste::BancoTeste>& banco;
            ~Reabre()
            {
                banco.reset();
                banco = std::make_unique<teste::BancoTeste>("sqlite");
            }
        } reabre{banco};
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        const teste::BancoTeste& b = *banco;
        alongaValores(b.db());
        QSet<QString> relatorios;
        QStringList achados;
        for (const QVariantList& k : pares(b.db(), QStringLiteral("SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA FROM "
                                                                  "LINHA_PROPOSTA ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA")))
            for (int idioma = 0; idioma < 3; ++idioma) {
                const ChaveProposta chave{k[0].toString(), k[1].toString()};
                const relatorio::Documento doc =
                    folhasDeDados(b.db(), contextoDaProposta(b.db(), chave, quint8(idioma), 1), &impressao::medidorImpressao());
                for (const relatorio::Pagina& p : doc.paginas)
                    relatorios.insert(p.relatorio);
                achados << problemas(doc, QStringLiteral("%1/%2 %3").arg(chave.numero, chave.versao,
                                                                          QLatin1String(kIdiomas[idioma])));
            }
        for (const char* r : {"DSheet_HP", "DSheet_VP", "DSheet_BP", "DSheet_LP", "DSheet_SP"})
            QVERIFY2(relatorios.contains(QString::fromLatin1(r)), r);
        for (const QString& a : achados)
            qWarning("%s", qPrintable(a));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.value(0)));
    }

    // Every family's data sheet and simplified page of the demo proposals, in the three print
    // languages and laid out with the fonts they print with: no two texts print over each other or
    // stand so close on one line that they read as one, and every text ends inside its frame.
    void paginasDeCadaFamiliaSemTextosSobrepostos_data() { idiomas_data(); }
    void paginasDeCadaFamiliaSemTextosSobrepostos()
    {
        QFETCH(int, idioma);
        const QString lingua = QLatin1String(kIdiomas[idioma]);
        QStringList achados;
        QSet<QString> relatorios;
        QSet<QString> familiasFax;
        for (const QString& numero : demos) {
            const ContextoImpressao c = contextoDaProposta(d(), {numero, QStringLiteral("0")}, quint8(idioma), 1);
            const relatorio::Documento doc = folhasDeDados(d(), c, &impressao::medidorImpressao());
            for (size_t i = 0; i < doc.paginas.size(); ++i) {
                relatorios.insert(doc.paginas[i].relatorio);
                achados << teste::faltasDeLeiaute(doc.paginas[i], impressao::medidorImpressao(),
                                                  QStringLiteral("%1 %2 p.%3 (%4)")
                                                      .arg(numero, lingua)
                                                      .arg(i + 1)
                                                      .arg(doc.paginas[i].relatorio));
            }
            PedidoFax p;
            p.chave = {numero, QStringLiteral("0")};
            p.divisor = 1;
            p.idioma = quint8(idioma);
            p.idiomaFormulario = idioma;
            p.precoMotor = true;
            p.precoTestes = true;
            PaginasGravadas g(1);
            g.defineMedida(impressao::medidaTela());
            desenhaPropostaFax(g, d(), p);
            const std::vector<int> linhas = linhasDoFax(d(), p);
            for (int i = 0; i < g.paginas(); ++i) {
                familiasFax.insert(db::scalar(d(), "SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                   "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                              {numero, linhas.at(size_t(i))})
                                       .toString());
                // The whole page, the chart of its curve box included.
                achados << teste::faltasDeLeiaute(g.pagina(i), impressao::medidaTela(),
                                                  QStringLiteral("fax %1 %2 item %3").arg(numero, lingua).arg(linhas.at(size_t(i))));
            }
        }
        for (const char* r : {"DSheet_HP", "DSheet_VP", "DSheet_BP", "DSheet_LP", "DSheet_SP"})
            QVERIFY2(relatorios.contains(QString::fromLatin1(r)), r);
        for (const char* f : {"H", "B", "S", "L"})
            QVERIFY2(familiasFax.contains(QString::fromLatin1(f)), f);
        for (const QString& a : achados)
            qWarning("%s", qPrintable(a));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.value(0)));
    }

    // The one-page sheet and the simplified page of a line of every manual editor (horizontal,
    // engine-driven, valve, submersible, drainage, borehole), every scope box ticked, in the three
    // languages: the same checks.
    void paginasDasLinhasManuaisSemTextosSobrepostos()
    {
        // A database of its own; the other tests read the demo database as shipped again.
        struct Reabre {
            std::unique_ptr<teste::BancoTeste>& banco;
            ~Reabre()
            {
                banco.reset();
                banco = std::make_unique<teste::BancoTeste>("sqlite");
            }
        } reabre{banco};
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        const teste::BancoTeste& b = *banco;
        const ChaveProposta chave = teste::propostaDasLinhasManuais(b.db());
        const std::vector<teste::LinhaManualDeTeste> linhas = teste::gravaLinhasManuais(b.db(), chave);
        QCOMPARE(int(linhas.size()), int(teste::kEditoresComFolha.size()));
        QStringList achados;
        for (int idioma = 0; idioma < 3; ++idioma) {
            const QString lingua = QLatin1String(kIdiomas[idioma]);
            const ContextoImpressao c = contextoDaProposta(b.db(), chave, quint8(idioma), 1);
            for (const teste::LinhaManualDeTeste& l : linhas) {
                const QString onde = QStringLiteral("%1 %2 (%3)").arg(QString(l.letra), lingua, l.modelo);
                const relatorio::Documento doc = folhaManual(b.db(), c, l.linha, &impressao::medidorImpressao());
                QVERIFY(!doc.vazio());
                for (const relatorio::Pagina& p : doc.paginas)
                    achados << teste::faltasDeLeiaute(p, impressao::medidorImpressao(), onde);
                PedidoFax f;
                f.chave = chave;
                f.linha = l.linha;
                f.divisor = 1;
                f.idioma = quint8(idioma);
                f.idiomaFormulario = idioma;
                PaginasGravadas g(1);
                g.defineMedida(impressao::medidaTela());
                QCOMPARE(desenhaPropostaFax(g, b.db(), f), 1);
                achados << teste::faltasDeLeiaute(g.pagina(0), impressao::medidaTela(), QStringLiteral("fax ") + onde);
            }
        }
        for (const QString& a : achados)
            qWarning("%s", qPrintable(a));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.value(0)));
    }

    // The curve pages of a line the selection made for a viscous liquid, in US units, in SI and in SI
    // with litres per second, in the three print languages: the simplified proposal's page with its
    // curve box, the complete proposal's curve page, the listing's curve sheet and the sheet of the
    // characteristic-curve form. Every text of the charts (axis numbers and captions, legends,
    // factors, impeller diameters) stands clear of the others and of the page around it; in English
    // every number reads in the English format and every unit stands beside a figure.
    void paginasDeCurvasSemTextosSobrepostos()
    {
        // A database of its own; the other tests read the demo database as shipped again.
        struct Reabre {
            std::unique_ptr<teste::BancoTeste>& banco;
            ~Reabre()
            {
                banco.reset();
                banco = std::make_unique<teste::BancoTeste>("sqlite");
            }
        } reabre{banco};
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>("sqlite");
        const QSqlDatabase b = banco->db();
        teste::entraComo(teste::kLoginEmbutido, false);
        db::exec(b, "UPDATE MODELO_BOMBAS SET COM_CURVA = 'S' WHERE MODELO = 'WQB-ETA'");
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(b);
        QStringList achados;
        int n = 0;
        for (const PadraoDeTeste& padrao : kPadroes) {
            const ChaveProposta chave{QStringLiteral("CURVA-%1").arg(++n), QStringLiteral("0")};
            const std::optional<hidraulica::Candidato> c = gravaLinhaViscosa(b, chave.numero, padrao);
            QVERIFY(c);
            for (int idioma = 0; idioma < 3; ++idioma) {
                const QString onde = QStringLiteral("%1 %2").arg(QString::fromUtf8(padrao.nome), QLatin1String(kIdiomas[idioma]));
                PedidoFax f;
                f.chave = chave;
                f.linha = 1;
                f.divisor = 1;
                f.idioma = quint8(idioma);
                f.idiomaFormulario = idioma;
                PaginasGravadas fax(1);
                fax.defineMedida(impressao::medidaTela());
                QCOMPARE(desenhaPropostaFax(fax, b, f), 1);
                QVERIFY(fax.pagina(0).textoIgual(QStringLiteral("NPSHr")));
                achados << teste::faltasDeLeiaute(fax.pagina(0), impressao::medidaTela(), QStringLiteral("fax ") + onde);

                const PaginaCurva pagina = lePaginaCurva(b, chave, 1, quint8(idioma));
                QCOMPARE(pagina.falha, FalhaCurva::Nenhuma);
                PaginasGravadas completa(1);
                completa.defineMedida(impressao::medidaTela());
                desenhaPaginaCurva(completa.tela(), b, chave, 1, pagina, quint8(idioma), 1,
                                   [&](const QString& t) { return dic->traduz(t, quint8(idioma)); });
                achados << teste::faltasDeLeiaute(completa.pagina(0), impressao::medidaTela(),
                                                  QStringLiteral("curve page ") + onde);

                PaginasGravadas listagem(1);
                listagem.defineMedida(impressao::medidaTela());
                QVERIFY(desenhaCurvaListagem(listagem, b, chave, 1, quint8(idioma), 1));
                achados << teste::faltasDeLeiaute(listagem.pagina(0), impressao::medidaTela(),
                                                  QStringLiteral("listing ") + onde);

                // The characteristic-curve form, typed as the user types the line's pump and duty.
                app::TfCurvaCaracteristica forma;
                forma.show();
                QCoreApplication::processEvents();
                const auto escolhe = [](QComboBox* cb, const QString& t) {
                    cb->setCurrentIndex(cb->findText(t));
                    return cb->currentText() == t;
                };
                QVERIFY(escolhe(forma.cbNome_Padrao_Unitario, QString::fromUtf8(padrao.nome)));
                QVERIFY(escolhe(forma.cbModelo, c->modelo));
                QVERIFY(escolhe(forma.cbFrequencia, QStringLiteral("60")));
                QVERIFY(escolhe(forma.cbTamanho, c->tamanho));
                QVERIFY(escolhe(forma.cbRotacao, QString::number(c->rotacao)));
                forma.eRotacaoImpressao->setText(QStringLiteral("3500"));
                forma.eVazao->setText(QString::number(qRound(100 / padrao.qF)));
                forma.eAltura->setText(QString::number(qRound(50 / padrao.hF)));
                forma.eVisc->setText(QStringLiteral("60"));
                forma.rgUnid_Visc->setItemIndex(1);
                forma.eNPSHr->setText(QString::number(qRound(c->npsh / padrao.hF)));
                forma.ediametro->setText(QString::number(c->diamInterno));
                forma.eDiametro_ext->setText(QString::number(c->diamExt));
                forma.eTag->setText(QStringLiteral("B-101 A/B"));
                forma.eItem->setText(QStringLiteral("1"));
                forma.eProjeto->setText(QStringLiteral("Adutora Sul"));
                forma.eNref->setText(chave.numero);
                forma.eSref->setText(QStringLiteral("C-12"));
                forma.RadioGroup1->setItemIndex(idioma);
                const std::optional<selecao::FolhaCurva> folha = forma.folhaImpressao();
                QVERIFY2(folha, qPrintable(teste::textosMensagens(mensagens).join(QStringLiteral(" | "))));
                PaginasGravadas caracteristica(1);
                caracteristica.defineMedida(impressao::medidaTela());
                selecao::desenhaFolhaCurva(caracteristica.tela(), b, *folha);
                achados << teste::faltasDeLeiaute(caracteristica.pagina(0), impressao::medidaTela(),
                                                  QStringLiteral("characteristic curve ") + onde);
                // In English every number of the four pages reads in the English format, every unit
                // beside a figure (the charts' own captions apart).
                if (idioma == 2) {
                    const struct {
                        const char* nome;
                        const PaginasGravadas* g;
                        curvas::Retangulo grafico;
                    } paginas[] = {{"fax", &fax, curvas::kAreaFax},
                                   {"curve page", &completa, curvas::kAreaPadrao},
                                   {"listing", &listagem, curvas::kAreaPadrao},
                                   {"characteristic curve", &caracteristica, curvas::kAreaPadrao}};
                    for (const auto& p : paginas)
                        achados << teste::faltasDeNumeros(
                            teste::textosImpressos(p.g->pagina(0), impressao::medidaTela(), {p.grafico}), idioma,
                            QLatin1String(p.nome) + QLatin1Char(' ') + onde);
                }

                if (!qEnvironmentVariableIsEmpty("VORTIGA_CAPTURAS")) {
                    const QString nome = QStringLiteral("curvas-%1-%2").arg(n).arg(QLatin1String(kIdiomas[idioma]));
                    salva(fax, nome + QStringLiteral("-fax"), 1);
                    salva(completa, nome + QStringLiteral("-completa"), 1);
                    salva(listagem, nome + QStringLiteral("-listagem"), 1);
                    salva(caracteristica, nome + QStringLiteral("-caracteristica"), 1);
                }
            }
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
        g.defineMedida(impressao::medidaTela()); // laid out with the printer's measure, as it prints
        // The line registered only on the follow-up sheet is counted in the proposal's total: it
        // gets its page too.
        const int paginas = desenhaPropostaFax(g, d(), p);
        QCOMPARE(paginas, 3);
        salva(g, QStringLiteral("fax-%1").arg(QLatin1String(kIdiomas[idioma])), 3);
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
