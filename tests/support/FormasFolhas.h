#pragma once
// Helpers of the form tests of the data sheets: the pages of a family's open sheet, its release,
// the dialogs recorded with the answer a test gives to questions, the main form in a language,
// the captions of the pages against the dictionary, and the rows a save left.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <string>

namespace vortiga::teste {

// Page `i` of the open sheet of `familia` as a T, or nullptr.
template <typename T>
T* paginaFolha(folhas::Familia familia, int i)
{
    folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(familia);
    return c ? qobject_cast<T*>(c->pagina(i)) : nullptr;
}

// Ends the open sheet of `familia`, if any, and deletes its pages at once.
inline void liberaFolha(folhas::Familia familia)
{
    if (folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(familia))
        c->liberaTodos();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every form a command left open goes: the selection, the scope and every family's sheet, and
// each top-level window that was not open in `antes`; `principal` stays.
inline void liberaFormasAbertas(const QSet<QWidget*>& antes, const QWidget* principal)
{
    liberaSelecao();
    liberaEscopo();
    for (folhas::Familia f : {folhas::Familia::Horizontal, folhas::Familia::Vertical, folhas::Familia::Submersivel,
                              folhas::Familia::Submersa, folhas::Familia::Polpa})
        liberaFolha(f);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!antes.contains(w) && w != principal && !w->parentWidget()) {
            w->close();
            w->deleteLater();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the dialogs in `destino`; a question is answered `resposta` as it is when asked, any
// other dialog yes.
inline void respondeCom(Mensagens& destino, const bool& resposta)
{
    ui::defineTratadorMensagem([&destino, &resposta](ui::TipoMensagem t, const QString& texto) {
        destino.append({t, texto});
        return t == ui::TipoMensagem::Confirmacao ? resposta : true;
    });
}

// While alive, questions are answered No, the dialogs still recorded in `destino`; then the
// handler before it is back.
class RespondeNao {
public:
    explicit RespondeNao(Mensagens& destino)
        : anterior(ui::defineTratadorMensagem([&destino](ui::TipoMensagem t, const QString& texto) {
              destino.append({t, texto});
              return t != ui::TipoMensagem::Confirmacao;
          }))
    {
    }
    ~RespondeNao() { ui::defineTratadorMensagem(anterior); }
    RespondeNao(const RespondeNao&) = delete;
    RespondeNao& operator=(const RespondeNao&) = delete;

private:
    ui::TratadorMensagem anterior;
};

// The state of a program of data-sheet form tests: the test database, the dialogs seen and the
// answer given to questions; `inicia` in initTestCase, `prepara` in init, `encerra` in cleanup.
struct TesteFolha {
    explicit TesteFolha(folhas::Familia f) : familia(f) {}

    folhas::Familia familia;
    std::unique_ptr<BancoTeste> banco;
    Mensagens mensagens;
    bool resposta = true; // the answer to a question

    QSqlDatabase d() const { return banco->db(); }
    folhas::ConjuntoFolhas* conjunto() const { return folhas::ConjuntoFolhas::atual(familia); }
    template <typename T>
    T* pagina(int i) const
    {
        return paginaFolha<T>(familia, i);
    }
    QString textos() const { return teste::textos(mensagens); }

    // Files under the test folders; the dialogs recorded, questions answered `resposta`.
    void inicia()
    {
        iniciaFormas(mensagens);
        respondeCom(mensagens, resposta);
    }
    // The administrator logged in, no dialog seen yet, questions answered yes.
    void prepara()
    {
        entraComo(kAdministrador);
        mensagens.clear();
        resposta = true;
    }
    // The sheet and any scope forms released, Portuguese again, the database closed.
    void encerra()
    {
        liberaFolha(familia);
        liberaEscopo();
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }
};

// Shows and activates the main form `w` with `idioma` stored as the installation's language.
// Returns what went wrong; empty when the form shows in that language.
inline QString abrePrincipal(app::TTela_Inicio& w, const QSqlDatabase& d, int idioma)
{
    db::exec(d, QStringLiteral("UPDATE INSTALACAO SET IDIOMA = ?"), {idioma});
    if (!w.FormShow())
        return QStringLiteral("the main form did not show");
    w.FormActivate();
    if (int(sessao().Idioma_Sistema) != idioma)
        return QStringLiteral("language %1, expected %2").arg(int(sessao().Idioma_Sistema)).arg(idioma);
    return QString();
}

// What of the pages `paginas` does not read as the dictionary says for `idioma`: the captions shown
// otherwise, then "no dictionary row: …" for each original without a row but those in `semLinha`.
// The controls named in `valores` show values, not captions. Empty when every caption reads right.
inline QStringList legendasDaFolha(const QList<QWidget*>& paginas, const Dicionario& dic, int idioma,
                                   const QStringList& valores = {}, const QStringList& semLinha = {})
{
    QStringList faltam;
    QStringList r = legendasErradas(paginas, dic, idioma, faltam, valores);
    for (const QString& pt : faltam)
        if (!semLinha.contains(pt))
            r << QStringLiteral("no dictionary row: ") + pt;
    return r;
}

// The data rows of a test run on every backend in the interface languages `idiomas`: columns
// "backend" and "idioma", rows "sqlite-pt" … .
inline void linhasBancoEIdiomas(const QList<int>& idiomas)
{
    QTest::addColumn<std::string>("backend");
    QTest::addColumn<int>("idioma");
    for (const std::string& b : backends())
        for (int idioma : idiomas)
            QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), kSufixosIdioma.value(idioma)).toUtf8().constData())
                << b << idioma;
}

// The data rows of a test run in the interface languages `idiomas`: column "idioma", rows "pt" … .
inline void linhasIdiomas(const QList<int>& idiomas)
{
    QTest::addColumn<int>("idioma");
    for (int idioma : idiomas)
        QTest::newRow(kSufixosIdioma.value(idioma).toUtf8().constData()) << idioma;
}

// How many rows of `tabela` belong to proposal `numero`: of version `versao` when given, of line
// `linha` when above 0.
inline int linhasDe(const QString& tabela, const QString& numero, const QString& versao = QString(), int linha = 0)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ?").arg(tabela);
    QVariantList valores{numero};
    if (!versao.isNull()) {
        sql += QStringLiteral(" AND VERSAO_PROPOSTA = ?");
        valores << versao;
    }
    if (linha > 0) {
        sql += QStringLiteral(" AND LINHA_PROPOSTA = ?");
        valores << linha;
    }
    return conta(sql, valores);
}

// Column `coluna` of line `linha` of `numero` version `versao`, as stored.
inline QVariant colunaDaLinha(const QString& coluna, const QString& numero, const QString& versao, int linha)
{
    return db::scalar(db::database(),
                      QStringLiteral("SELECT %1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = ?")
                          .arg(coluna),
                      {numero, versao, linha});
}

// Every row of proposal `numero` version `versao` in each of `tabelas`, one text per row with every
// column as stored (numbers with all their digits): a picture of what a save may change.
inline QStringList fotografa(const QSqlDatabase& d, const QString& numero, const QString& versao, const QStringList& tabelas)
{
    QStringList r;
    for (const QString& t : tabelas) {
        const QString ordem = t == QLatin1String("PROPOSTA") ? QString() : QStringLiteral(" ORDER BY LINHA_PROPOSTA");
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t) + ordem,
                               {numero, versao});
        while (q.next()) {
            const QSqlRecord rec = q.record();
            QStringList campos{t};
            for (int i = 0; i < rec.count(); ++i) {
                const QVariant v = rec.value(i);
                QString texto = v.isNull() ? QStringLiteral("<NULL>") : v.toString();
                if (!v.isNull() && v.metaType().id() == QMetaType::Double)
                    texto = QString::number(v.toDouble(), 'g', 17);
                else if (!v.isNull() && v.metaType().id() == QMetaType::QDate)
                    texto = v.toDate().toString(Qt::ISODate);
                campos << rec.fieldName(i).toUpper() + QLatin1Char('=') + texto;
            }
            r << campos.join(QLatin1Char('|'));
        }
    }
    return r;
}

// Writes `valor` into column `coluna` of `tabela` for line `linha` of the proposal version, as another
// writer leaves it.
inline void guarda(const QSqlDatabase& d, const char* tabela, const char* coluna, const QVariant& valor, const QString& numero,
                   const QString& versao, int linha)
{
    db::exec(d,
             QStringLiteral("UPDATE %1 SET %2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                 .arg(QLatin1String(tabela), QLatin1String(coluna)),
             {valor, numero, versao, linha});
}

// The text stored at the full width of column `coluna`: an accented capital, the column's name,
// then digits up to `largura` characters; each column gets its own.
inline QString textoNaLargura(const QString& coluna, int largura)
{
    QString t = QStringLiteral("Ç") + coluna.toUpper();
    for (int i = 0; t.size() < largura; ++i)
        t += QChar(u'0' + i % 10);
    return t.left(largura);
}

// A number kept in a text column, at the column's full width: its digits "1234567890…".
inline QString numeroNaLargura(int largura)
{
    QString t;
    for (int i = 0; t.size() < largura; ++i)
        t += QChar(u'1' + i % 9);
    return t;
}

// Writes every text column of line `linha` of the proposal version in each of `tabelas` at its
// column's full width, as another writer may leave it: a text (textoNaLargura), or digits
// (numeroNaLargura) in the columns of `numeros`, which hold numbers as text; all columns but the
// key, the one-character codes, the series and size (catalogue keys) and the columns in `fora`.
// Returns "TABLE.COLUMN" of each column written.
inline QStringList guardaTextosNaLargura(const QSqlDatabase& d, const QStringList& tabelas, const QString& numero,
                                         const QString& versao, int linha, const QStringList& fora = {},
                                         const QStringList& numeros = {QStringLiteral("FREQUENCIA")})
{
    static const QStringList chave{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                                   QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("MODELO"), QStringLiteral("TAMANHO")};
    QStringList escritas;
    for (const QString& tabela : tabelas) {
        const QHash<QString, int> larguras = db::largurasTexto(d, tabela);
        QStringList colunas = larguras.keys();
        colunas.sort();
        for (const QString& coluna : colunas) {
            const int largura = larguras.value(coluna);
            if (largura < 2 || chave.contains(coluna) || fora.contains(coluna))
                continue;
            db::exec(d,
                     QStringLiteral("UPDATE %1 SET %2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(tabela, coluna),
                     {numeros.contains(coluna) ? numeroNaLargura(largura) : textoNaLargura(coluna, largura), numero,
                      versao, linha});
            escritas << tabela + QLatin1Char('.') + coluna;
        }
    }
    return escritas;
}

} // namespace vortiga::teste
