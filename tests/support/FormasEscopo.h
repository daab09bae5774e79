#pragma once
// Helpers of the form tests of the scope of supply: controls found by name, a list entry chosen as
// the user does, the test proposal, the rows saved on a line, and the captions of a form against
// the dictionary.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/Formas.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <string>

namespace vortiga::teste {

// The child `nome` of `form`; ends the program when there is none.
template <typename T = QLineEdit>
T* em(QObject* form, const QString& nome)
{
    T* w = form->findChild<T*>(nome);
    if (!w)
        qFatal("component %s not found in %s", qPrintable(nome), qPrintable(form->objectName()));
    return w;
}
inline QPushButton* botao(QObject* form, const QString& nome) { return em<QPushButton>(form, nome); }
inline ui::RadioGroup* grupo(QObject* form, const QString& nome) { return em<ui::RadioGroup>(form, nome); }

// Chooses entry `i` of a list as the user does; ends the program when there is none.
inline void escolhe(QComboBox* c, int i)
{
    if (i < 0 || i >= c->count())
        qFatal("%s has no entry %d", qPrintable(c->objectName()), i);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Chooses the entry `texto` of a list as the user does (the entry that keeps that value, in a list of
// values shown in the interface language); false when there is none.
inline bool tentaEscolher(QComboBox* c, const QString& texto)
{
    const int i = ui::indiceDoValor(c, texto);
    if (i < 0)
        return false;
    escolhe(c, i);
    return true;
}

// Chooses the entry `texto` of a list as the user does; ends the program when there is none.
inline void escolhe(QComboBox* c, const QString& texto)
{
    if (!tentaEscolher(c, texto))
        qFatal("%s has no entry %s", qPrintable(c->objectName()), qPrintable(texto));
}

// The visible top-level window of type T, or nullptr.
template <typename T>
T* janelaVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The visible top-level windows but `exceto`.
inline QList<QWidget*> janelasVisiveis(const QWidget* exceto = nullptr)
{
    QList<QWidget*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != exceto)
            l << w;
    return l;
}

// The first column of the first row as a whole number, on the default connection.
inline int conta(const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(db::database(), sql, valores).toInt();
}

// The first size of the demo series `modelo` that has a construction row.
inline QString primeiroTamanho(const QString& modelo)
{
    return db::scalar(db::database(), "SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?", {modelo}).toString();
}

// A registered proposal in reais of coordinator "1" for the client `cliente`.
inline void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& versao = QStringLiteral("0"),
                           const QString& cliente = QStringLiteral("Águas do Norte"))
{
    PropostaDeTeste{.numero = numero, .versao = versao, .cliente = cliente}.insere(d);
}

// The duty point `e` of the smallest combination of materials of its series run in the selection
// `ctx`, and its first accepted pump shown as the selected one, as after the user's choice. Returns
// why no pump was accepted; empty when one was.
inline QString mostraPrimeiroAceito(selecao::ContextoSelecao* ctx, const QSqlDatabase& d, hidraulica::EntradaSelecao e)
{
    e.login = sessao().Usuario_Logado;
    e.combMatl = db::scalar(d, "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {e.modelo}).toString();
    ctx->entrada = e;
    ctx->resultado = hidraulica::executaSelecao(d, e);
    sessao().Frequencia_Atual = QStringLiteral("60");
    sessao().Modelo_Atual = e.modelo;
    sessao().Comb_Matl_Atual = e.combMatl;
    const auto aceitos = ctx->resultado.aceitos();
    if (aceitos.empty())
        return QStringLiteral("no pump accepted: ") + ctx->resultado.mensagem.texto();
    ctx->candidato = static_cast<int>(aceitos[0] - ctx->resultado.linhas.data());
    ctx->fEquipSelecionado->mostraSelecionado();
    return QString();
}

// The keys (ACESSORIO_PARA_BOMBA) of the accessory rows of line `linha` of `numero`, sorted: of
// every version, or of `versao` when given.
inline QStringList chavesGravadas(const QString& numero, int linha = 1, const QString& versao = QString())
{
    QString sql = QStringLiteral("SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                 "LINHA_PROPOSTA = ?");
    QVariantList valores{numero, linha};
    if (!versao.isNull()) {
        sql += QStringLiteral(" AND VERSAO_PROPOSTA = ?");
        valores << versao;
    }
    QStringList l;
    QSqlQuery q = db::exec(db::database(), sql + QStringLiteral(" ORDER BY ACESSORIO_PARA_BOMBA"), valores);
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// The texts of the dialogs seen, for a failure message.
inline QString textos(const Mensagens& mensagens)
{
    QStringList t;
    for (const auto& m : mensagens)
        t << m.second;
    return t.join(QStringLiteral(" | "));
}

// The suffixes of the interface languages in file and row names: Portuguese, Spanish, English.
inline const QStringList kSufixosIdioma{QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("en")};

// The data rows of a test run on every backend in every interface language: columns "backend"
// and "idioma", rows "sqlite-pt" … "postgres-en".
inline void linhasBancoEIdioma()
{
    QTest::addColumn<std::string>("backend");
    QTest::addColumn<int>("idioma");
    for (const std::string& b : backends())
        for (int idioma = 0; idioma < 3; ++idioma)
            QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), kSufixosIdioma[idioma]).toUtf8().constData())
                << b << idioma;
}

// The data rows of a test run on every backend: column "backend", rows "sqlite" and "postgres".
inline void linhasBanco()
{
    QTest::addColumn<std::string>("backend");
    for (const std::string& b : backends())
        QTest::newRow(b.c_str()) << b;
}

// The data rows of a test run in every interface language: column "idioma", rows "pt", "es", "en".
inline void linhasIdioma()
{
    QTest::addColumn<int>("idioma");
    for (int idioma = 0; idioma < 3; ++idioma)
        QTest::newRow(kSufixosIdioma[idioma].toUtf8().constData()) << idioma;
}

// The dictionary: each Portuguese text with its Spanish and English.
using Dicionario = QHash<QString, QStringList>;

inline Dicionario dicionario(const QSqlDatabase& d)
{
    Dicionario m;
    QSqlQuery q = db::exec(d, "SELECT DIC_PORTUGUES, DIC_ESPANHOL, DIC_INGLES FROM DICIONARIO");
    while (q.next())
        m.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString()});
    return m;
}

// The captions of `forms`, each translated first into the interface language: the title and every
// label, group box and button with a Portuguese original, except the controls named in `valores`
// (labels that show values). Returns those that do not read as the dictionary says for `idioma`
// ("original -> shown (expected …)"); the originals without a dictionary row are added to
// `semLinha`, once each.
inline QStringList legendasErradas(const QList<QWidget*>& forms, const Dicionario& dic, int idioma, QStringList& semLinha,
                                   const QStringList& valores = {})
{
    QStringList erradas;
    for (QWidget* form : forms) {
        ui::Traduz_Form(form);
        QList<QPair<QString, QString>> legendas{{form->property("vortiga_pt").toString(), form->windowTitle()}};
        for (QObject* o : form->findChildren<QObject*>()) {
            const QString original = o->property("vortiga_pt").toString();
            if (original.isEmpty() || valores.contains(o->objectName()))
                continue;
            if (auto* l = qobject_cast<QLabel*>(o))
                legendas.append({original, l->text()});
            else if (auto* g = qobject_cast<QGroupBox*>(o))
                legendas.append({original, g->title()});
            else if (auto* b = qobject_cast<QAbstractButton*>(o))
                legendas.append({original, b->text()});
        }
        for (const auto& [pt, mostrado] : legendas) {
            if (!dic.contains(pt)) {
                if (!semLinha.contains(pt))
                    semLinha << pt;
                continue;
            }
            const QString esperado = idioma == 0 ? pt : dic.value(pt).value(idioma - 1);
            if (mostrado != esperado)
                erradas << QStringLiteral("%1 -> %2 (expected %3)").arg(pt, mostrado, esperado);
        }
    }
    return erradas;
}

// What of a form, as it shows itself (no translation run here), does not read as the dictionary
// says for `idioma`: the window title, every caption with a letter (labels, group boxes and radio
// groups, buttons) and every tip with a letter (tool tip, accessible name). Each must have come
// through the form's translation (its Portuguese original kept) and have a dictionary row, and
// show that row's text. The labels that show values (ui::defineValor) and hidden controls are left
// out. One line per fault: "no translation: …", "no dictionary row: …", "… -> shown (expected …)".
inline QStringList textosForaDoDicionario(QWidget* form, const Dicionario& dic, int idioma)
{
    const auto temLetra = [](const QString& t) {
        for (const QChar c : t)
            if (c.isLetter())
                return true;
        return false;
    };
    struct Texto {
        QString onde, original, mostrado;
    };
    QList<Texto> textos{{QStringLiteral("title"), form->property("vortiga_pt").toString(), form->windowTitle()}};
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->property("vortiga_valor").toBool())
            continue;
        QString mostrado;
        if (auto* l = qobject_cast<QLabel*>(w))
            mostrado = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            mostrado = g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            mostrado = b->text();
        if (temLetra(mostrado))
            textos.append({w->objectName(), w->property("vortiga_pt").toString(), mostrado});
        const QString dica = w->property("vortiga_dica_pt").toString();
        if (temLetra(w->toolTip()))
            textos.append({w->objectName() + QStringLiteral(" (tip)"), dica, w->toolTip()});
        if (temLetra(w->accessibleName()))
            textos.append({w->objectName() + QStringLiteral(" (name)"), dica, w->accessibleName()});
    }
    QStringList r;
    for (const Texto& t : textos) {
        if (t.original.isEmpty()) {
            r << QStringLiteral("no translation: %1 \"%2\"").arg(t.onde, t.mostrado);
            continue;
        }
        if (!dic.contains(t.original)) {
            r << QStringLiteral("no dictionary row: %1 \"%2\"").arg(t.onde, t.original);
            continue;
        }
        const QString esperado = idioma == 0 ? t.original : dic.value(t.original).value(idioma - 1);
        if (esperado.isEmpty() || t.mostrado != esperado)
            r << QStringLiteral("%1: %2 -> %3 (expected %4)").arg(t.onde, t.original, t.mostrado, esperado);
    }
    r.removeDuplicates();
    return r;
}

} // namespace vortiga::teste
