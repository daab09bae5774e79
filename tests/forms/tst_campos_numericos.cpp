// Numeric fields: a field declared numeric reads what was typed in the interface language's format
// (Portuguese and Spanish "1.200,5", English "1,200.5"), shows a value in the same format, and refuses
// by name, once, what it cannot read, keeping the text as typed and the focus on the field; a grid
// cell declared numeric does the same and keeps its editor open.
#include "app/CurvaCaracteristica.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "manual/Cabecalho.h"
#include "manual/EditorManual.h"
#include "manual/Linha.h"
#include "manual/PropSimples.h"
#include "scope/AbrePrecos.h"
#include "selection/ContextoSelecao.h"
#include "selection/CorVisc.h"
#include "selection/Curva.h"
#include "selection/SCurva.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/LinhasManuais.h"
#include "support/Preenche.h"
#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Acessorios.h"
#include "vendas/Atualiza.h"
#include "vendas/CadFap.h"
#include "vendas/CadInst.h"
#include "vendas/DivVendas.h"
#include "vendas/PassWord.h"
#include "vendas/Registro.h"
#include "vendas/Sobressalentes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace vortiga;

namespace {

// The table of typed texts every numeric field reads, with what the one reader makes of each in
// Portuguese (and Spanish) and in English before the field's own kind applies: a value, or the
// reason a text is no number of any field.
struct Texto {
    const char* digitado;
    std::optional<double> pt;
    numero::Motivo motivoPt;
    std::optional<double> en;
    numero::Motivo motivoEn;
};
using numero::Motivo;
const Texto kTextos[] = {
    {"1.200", 1200, Motivo::Lido, 1.2, Motivo::Lido},
    {"1.200,5", 1200.5, Motivo::Lido, std::nullopt, Motivo::Milhar},
    {"1,5", 1.5, Motivo::Lido, std::nullopt, Motivo::Milhar},
    {"1e3", std::nullopt, Motivo::Expoente, std::nullopt, Motivo::Expoente},
    {"-3", -3, Motivo::Lido, -3, Motivo::Lido},
    {"", std::nullopt, Motivo::Lido, std::nullopt, Motivo::Lido},
    {" 7 ", 7, Motivo::Lido, 7, Motivo::Lido},
    {"1,200", 1.2, Motivo::Lido, 1200, Motivo::Lido},
    {"1,200.5", std::nullopt, Motivo::Milhar, 1200.5, Motivo::Lido},
    {"1.5", std::nullopt, Motivo::Milhar, 1.5, Motivo::Lido},
};

// A field of money: its caption names a value or a price (a price's rounding value too).
bool ehDinheiro(const QString& rotulo)
{
    const QString r = rotulo.toLower();
    return r.startsWith(QLatin1String("valor")) || r.startsWith(QLatin1String("vl.")) || r.startsWith(QStringLiteral("preço"));
}

// What a field of kind `c` makes of a text read as `v` (nothing: empty).
Motivo motivoNoCampo(std::optional<double> v, const numero::Campo& c)
{
    if (!v)
        return c.obrigatorio ? Motivo::Vazio : Motivo::Lido;
    if (*v < 0 && !c.sinal)
        return Motivo::Sinal;
    const double casas = std::fabs(*v - std::trunc(*v));
    if (c.casas == 0 && casas > 0)
        return Motivo::Fracao;
    if (c.casas > 0 && std::fabs(*v * std::pow(10.0, c.casas) - std::round(*v * std::pow(10.0, c.casas))) > 1e-6)
        return Motivo::CasasDemais;
    if (c.minimo && *v < *c.minimo)
        return Motivo::Minimo;
    if (c.maximo && *v > *c.maximo)
        return Motivo::Maximo;
    return Motivo::Lido;
}

// A form of the program and how it opens on the test database, shown; the fields it takes numbers in
// are found by their declaration (ui::ehCampoNumero), so a field declared later joins the test.
struct Forma {
    const char* nome;
    std::function<QWidget*(const QSqlDatabase&, QWidget* principal)> abre;
};

manual::CabecalhoLinha cabecalhoManual(const QSqlDatabase& d, QChar letra)
{
    const documentos::ChaveProposta chave = teste::propostaDasLinhasManuais(d);
    manual::CabecalhoLinha cab;
    cab.numero = chave.numero;
    cab.versao = chave.versao;
    cab.linha = 99;
    cab.qtdBombas = QStringLiteral("1");
    cab.padraoUnitario = QStringLiteral("SI");
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE "
                                             "SELECAO_SIMPLIFICADA = 'S' ORDER BY MODELO"));
    while (q.next() && cab.modelo.isEmpty())
        if (manual::letraEditor(q.value(0).toString(), q.value(1).toString()) == letra)
            cab.modelo = q.value(0).toString();
    q.finish();
    cab.tamanho = db::scalar(d, QStringLiteral("SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?"), {cab.modelo})
                      .toString();
    manual::completaLetras(d, cab);
    return cab;
}

QWidget* editorManual(const QSqlDatabase& d, QChar letra)
{
    auto* ed = new manual::EditorManual(nullptr, *manual::familia(letra), cabecalhoManual(d, letra));
    ed->show();
    return ed;
}

// The curve view of the first candidate of a run (100 m³/h at 50 m, 3500 rpm, 60 Hz), with two
// pumps in parallel asked for on the duty-point form.
selecao::Tfcurva* vistaCurva(const QSqlDatabase& d, QWidget* principal)
{
    selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(principal);
    c->fSelecaoEquip->rgTipoAssoc->setItemIndex(2);
    c->fSelecaoEquip->eQtdAssoc->setText(QStringLiteral("2"));
    hidraulica::EntradaSelecao& e = c->entrada;
    e.login = sessao().Usuario_Logado;
    e.modelo = QStringLiteral("WQB-ETA");
    e.combMatl = db::scalar(d, QStringLiteral("SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO='WQB-ETA'")).toString();
    e.padraoUnitario = QStringLiteral("SI");
    e.vazao = QStringLiteral("100");
    e.altura = QStringLiteral("50");
    e.npshDisponivel = QStringLiteral("10");
    e.temperatura = QStringLiteral("20");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1");
    e.rotacao = QStringLiteral("3500");
    e.frequencia = 60;
    c->resultado = hidraulica::executaSelecao(d, e);
    c->fselecaocurva->mostraCandidatos();
    auto* curva = c->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    if (!curva || !curva->isEnabled())
        return nullptr;
    curva->click();
    return c->fselecaocurva->findChild<selecao::Tfcurva*>();
}

const std::vector<Forma>& formas()
{
    static const std::vector<Forma> f{
        {"duty point",
         [](const QSqlDatabase&, QWidget* principal) -> QWidget* {
             selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(principal);
             c->fSelecaoEquip->abreParaProposta(QStringLiteral("PROJETISTA"), QStringLiteral("0"), QStringLiteral("1"),
                                                QStringLiteral("RE"), true);
             return c->fSelecaoEquip;
         }},
        {"total head",
         [](const QSqlDatabase&, QWidget* principal) -> QWidget* {
             selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(principal);
             c->fSelecaoEquip->abreParaProposta(QStringLiteral("PROJETISTA"), QStringLiteral("0"), QStringLiteral("1"),
                                                QStringLiteral("RE"), true);
             c->fAmt->show();
             return c->fAmt;
         }},
        {"viscosity correction", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new selecao::TCor_Visc; }},
        {"characteristic curve", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new app::TfCurvaCaracteristica; }},
        {"accessories", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfAcessorios; }},
        {"status update", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfAtualiza; }},
        {"permissions",
         [](const QSqlDatabase&, QWidget*) -> QWidget* {
             // The user's fields, the discount among them, open with "Usuário".
             auto* f = new vendas::TfPassWord;
             f->show();
             f->RadioGroup1->setItemIndex(2);
             return f;
         }},
        {"sales divisions", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfDiv_Vendas; }},
        {"installation", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfCad_Inst; }},
        {"spare parts", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfSobressalentes; }},
        {"FAP", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfCadFap; }},
        {"registration", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new vendas::TfRegistro; }},
        {"manual proposal", [](const QSqlDatabase&, QWidget*) -> QWidget* { return new manual::TfPropSimples; }},
        {"price build-up",
         [](const QSqlDatabase& d, QWidget*) -> QWidget* {
             // A proposal in dollars whose first line has priced rows: its sheet's cells are edited.
             return escopo::abrePrecos(
                 db::scalar(d, QStringLiteral("SELECT MIN(P.NUM_PROPOSTA) FROM PROPOSTA P WHERE P.MOEDA = 'US$' AND "
                                              "EXISTS (SELECT 1 FROM ACESSORIO_LIN_PROPOSTA A WHERE A.NUM_PROPOSTA = "
                                              "P.NUM_PROPOSTA AND A.LINHA_PROPOSTA = 1 AND A.VALOR_UNITARIO > 0)"))
                     .toString());
         }},
        {"manual editor H", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('H')); }},
        {"manual editor E", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('E')); }},
        {"manual editor F", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('F')); }},
        {"manual editor B", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('B')); }},
        {"manual editor D", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('D')); }},
        {"manual editor S", [](const QSqlDatabase& d, QWidget*) { return editorManual(d, QLatin1Char('S')); }},
        {"curve view", [](const QSqlDatabase& d, QWidget* principal) -> QWidget* { return vistaCurva(d, principal); }},
        {"association view",
         [](const QSqlDatabase& d, QWidget* principal) -> QWidget* { return selecao::abreAssociacao(vistaCurva(d, principal)); }},
    };
    return f;
}

// The editors of the numeric cells of the grids of `janela`: one per column and kind of cell.
QList<QLineEdit*> editoresDasGrades(QWidget* janela)
{
    QList<QLineEdit*> editores;
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        if (!v->model() || !qobject_cast<ui::DelegadoNumero*>(v->itemDelegate()))
            continue;
        QSet<QString> vistos;
        for (int r = 0; r < v->model()->rowCount(); ++r)
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                const QModelIndex i = v->model()->index(r, c);
                if (!(v->model()->flags(i) & Qt::ItemIsEditable))
                    continue;
                const QString chave = QStringLiteral("%1/%2").arg(c).arg(v->model()->data(i, Qt::EditRole).toString().isEmpty());
                if (vistos.contains(chave))
                    continue;
                v->setCurrentIndex(i);
                v->edit(i);
                auto* e = qobject_cast<QLineEdit*>(v->indexWidget(i));
                if (e && ui::ehCampoNumero(e)) {
                    vistos.insert(chave);
                    editores << e;
                }
            }
    }
    return editores;
}

} // namespace

class TstCamposNumericos : public QObject {
    Q_OBJECT
    teste::Mensagens mensagens;

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        sessao() = Sessao{};
        mensagens.clear();
    }

    // What a declared field reads, shows and refuses, in each interface language.
    void campoLeEMostraNoIdioma_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("pt 1.200") << 0 << "1.200" << true << 1200.0 << "1200";
        QTest::newRow("pt 1.200,5") << 0 << "1.200,5" << true << 1200.5 << "1200,5";
        QTest::newRow("pt 1,5") << 0 << "1,5" << true << 1.5 << "1,5";
        QTest::newRow("pt 1.5") << 0 << "1.5" << false << 0.0 << "";
        QTest::newRow("pt 1e3") << 0 << "1e3" << false << 0.0 << "";
        QTest::newRow("pt -3") << 0 << "-3" << false << 0.0 << "";
        QTest::newRow("pt blanks") << 0 << " 7 " << true << 7.0 << "7";
        QTest::newRow("es 1.200,5") << 1 << "1.200,5" << true << 1200.5 << "1200,5";
        QTest::newRow("en 1,200.5") << 2 << "1,200.5" << true << 1200.5 << "1200.5";
        QTest::newRow("en 2.5") << 2 << "2.5" << true << 2.5 << "2.5";
        QTest::newRow("en 1,200") << 2 << "1,200" << true << 1200.0 << "1200";
        QTest::newRow("en 1,5") << 2 << "1,5" << false << 0.0 << "";
    }
    void campoLeEMostraNoIdioma()
    {
        QFETCH(int, idioma);
        QFETCH(QString, digitado);
        QFETCH(bool, lido);
        QFETCH(double, valor);
        QFETCH(QString, mostrado);
        sessao().Idioma_Sistema = quint8(idioma);
        QWidget janela;
        auto* outro = new QLineEdit(&janela);
        auto* e = ui::declaraNumero(new QLineEdit(&janela), numero::Campo::decimal(), QStringLiteral("Peso"));
        QVERIFY(ui::ehCampoNumero(e));
        QVERIFY(!ui::ehCampoNumero(outro));
        outro->setFocus();
        QTest::keyClicks(e, digitado);
        QCOMPARE(e->text(), digitado); // nothing typed is dropped
        const std::optional<double> v = ui::leValor(e);
        QCOMPARE(v.has_value(), lido);
        if (lido) {
            QCOMPARE(*v, valor);
            QVERIFY(mensagens.isEmpty());
            ui::mostraNumero(e, *v);
            QCOMPARE(e->text(), mostrado);
            QCOMPARE(ui::leValor(e), v); // what it shows reads back as the same value
        } else {
            QCOMPARE(mensagens.size(), 1);
            QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
            QVERIFY2(mensagens[0].second.contains(QLatin1String("\"") + digitado.trimmed() + QLatin1String("\"")),
                     qPrintable(mensagens[0].second));
            QCOMPARE(e->text(), digitado);             // kept as typed
            QCOMPARE(janela.focusWidget(), e);         // the focus back on the field
            // The same refusal met again with nothing done since is not shown twice.
            QVERIFY(!ui::leValor(e));
            QCOMPARE(mensagens.size(), 1);
        }
    }

    // Every numeric field of every form: what is typed is kept as typed (no key filter, no typing
    // limit), read as the one reader reads it for the field's kind, and a value shown reads back as
    // itself; no field of these forms filters keys.
    void cadaCampoDeCadaForma_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("idioma");
        for (int i = 0; i < int(formas().size()); ++i)
            for (int idioma : {0, 2})
                QTest::newRow(QStringLiteral("%1-%2").arg(QLatin1String(formas()[size_t(i)].nome), teste::kSufixosIdioma[idioma])
                                  .toUtf8()
                                  .constData())
                    << i << idioma;
    }
    void cadaCampoDeCadaForma()
    {
        QFETCH(int, forma);
        QFETCH(int, idioma);
        teste::BancoTeste banco;
        teste::entraComo(teste::kAdministrador);
        sessao().Idioma_Sistema = quint8(idioma);
        QWidget principal;
        const QList<QWidget*> existentes = QApplication::topLevelWidgets();
        const QSet<QWidget*> antes(existentes.begin(), existentes.end());
        QPointer<QWidget> janela = formas()[size_t(forma)].abre(banco.db(), &principal);
        QVERIFY(janela);
        janela->show();
        QCoreApplication::processEvents();

        QStringList falhas;
        QList<QLineEdit*> campos;
        for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
            if (ui::ehCampoNumero(e))
                campos << e;
            // A key filter drops what is typed without a word (a date field keeps its own, the date's).
            else if (e->validator() && e->isEnabled() && !e->isReadOnly() && !e->objectName().contains(QLatin1String("Data")))
                falhas << QStringLiteral("%1 filters keys").arg(e->objectName());
        }
        campos << editoresDasGrades(janela);
        QVERIFY2(!campos.isEmpty(), formas()[size_t(forma)].nome);
        int lidos = 0;
        int dinheiro = 0;
        for (QLineEdit* e : campos) {
            if (!janela)
                continue;
            // A money field (its caption names a value or a price), enabled or waiting for a choice,
            // is declared to refuse past the money limit, naming itself and the limit.
            if (const ui::CampoNumero dd = *ui::declaracaoNumero(e); ehDinheiro(dd.rotulo)) {
                const QString alem = idioma == 2 ? QStringLiteral("1,000,000,000,000") : QStringLiteral("1.000.000.000.000");
                const QString limite = idioma == 2 ? QStringLiteral("999,999,999,999.99") : QStringLiteral("999.999.999.999,99");
                const numero::Leitura l = numero::le(alem, dd.campo, idioma);
                const QString recusa = ui::traduzida(numero::recusa(l, dd.rotulo, dd.campo, idioma));
                if (l.motivo != Motivo::Maximo || !recusa.contains(limite) || !recusa.contains(ui::traduzida(Mensagem(dd.rotulo))))
                    falhas << QStringLiteral("%1: \"%2\" read %3, refused as \"%4\"")
                                  .arg(dd.rotulo, alem)
                                  .arg(l.valor ? QString::number(*l.valor, 'f', 2) : QStringLiteral("-"))
                                  .arg(recusa);
                ++dinheiro;
            }
            if (!e->isEnabled())
                continue;
            // A read-only field shows what the program copied into it from a field typed elsewhere
            // (the header of a curve view), and what it shows is read back the same way.
            const bool soLeitura = e->isReadOnly();
            const ui::CampoNumero d = *ui::declaracaoNumero(e);
            const QString nome = e->objectName().isEmpty() ? d.rotulo : e->objectName();
            QVERIFY2(!d.rotulo.isEmpty(), qPrintable(nome));
            for (const Texto& t : kTextos) {
                const QString digitado = QString::fromUtf8(t.digitado);
                // Typed over what the field holds, as the user does.
                e->setFocus();
                e->selectAll();
                if (soLeitura)
                    e->setText(digitado);
                else if (digitado.isEmpty())
                    QTest::keyClick(e, Qt::Key_Backspace);
                else
                    QTest::keyClicks(e, digitado);
                if (e->text() != digitado) {
                    falhas << QStringLiteral("%1: typed \"%2\", holds \"%3\"").arg(nome, digitado, e->text());
                    continue;
                }
                const std::optional<double> v = idioma == 2 ? t.en : t.pt;
                const Motivo sintaxe = idioma == 2 ? t.motivoEn : t.motivoPt;
                const Motivo esperado = sintaxe != Motivo::Lido ? sintaxe : motivoNoCampo(v, d.campo);
                const numero::Leitura l = ui::leituraNumero(e);
                if (l.motivo != esperado || (esperado == Motivo::Lido && l.valor != v))
                    falhas << QStringLiteral("%1: \"%2\" read %3 (%4), expected %5 (%6)")
                                  .arg(nome, digitado)
                                  .arg(l.valor ? QString::number(*l.valor) : QStringLiteral("-"))
                                  .arg(int(l.motivo))
                                  .arg(v && esperado == Motivo::Lido ? QString::number(*v) : QStringLiteral("-"))
                                  .arg(int(esperado));
                if (esperado != Motivo::Lido) {
                    // The refusal names the field and what was typed.
                    const QString recusa = ui::traduzida(ui::recusaNumero(e));
                    if (recusa.isEmpty() || (!digitado.trimmed().isEmpty() && !recusa.contains(digitado.trimmed())))
                        falhas << QStringLiteral("%1: \"%2\" refused as \"%3\"").arg(nome, digitado, recusa);
                } else if (v) {
                    // What the field shows of a value reads back as the same value.
                    ui::mostraNumero(e, *v);
                    if (ui::leituraNumero(e).valor != v)
                        falhas << QStringLiteral("%1: shows %2 as \"%3\"").arg(nome).arg(*v).arg(e->text());
                }
                ++lidos;
            }
        }
        QVERIFY2(lidos > 0, formas()[size_t(forma)].nome);
        sessao().Idioma_Sistema = 0;
        if (janela && !selecao::ContextoSelecao::atual())
            delete janela.data();
        teste::liberaFormasAbertas(antes, &principal);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        // The forms that take money have money fields among those found.
        const QString nomeForma = QLatin1String(formas()[size_t(forma)].nome);
        if (nomeForma == QLatin1String("status update") || nomeForma == QLatin1String("spare parts") ||
            nomeForma == QLatin1String("FAP") || nomeForma == QLatin1String("price build-up"))
            QVERIFY2(dinheiro > 0, qPrintable(nomeForma));
    }

    // Every number field of the registers that keep one (the accessory's weight, the installation's
    // factor, the status update's totals), found by its declaration: a number typed is what the form
    // shows once the record is chosen again (type, save, reopen), on both databases.
    void cadaNumeroDosCadastrosGuardaOQueMostra_data() { teste::linhasBanco(); }
    void cadaNumeroDosCadastrosGuardaOQueMostra()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        teste::BancoTeste banco(backend);
        teste::entraComo(teste::kAdministrador);
        const QSqlDatabase d = banco.db();
        // A proposal the status form lists under "Todas", registered or issued (the totals typed).
        const auto proposta = db::first(d, QStringLiteral("SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE STATUS IN "
                                                          "('RE', 'EM') AND NUM_PROPOSTA <> 'PROJETISTA' ORDER BY NUM_PROPOSTA, "
                                                          "VERSAO_PROPOSTA"));
        QVERIFY(proposta);
        const QString numero = proposta->value(0).toString();
        const QString item = numero + QStringLiteral(" / ") + proposta->value(1).toString();
        struct Cadastro {
            const char* nome;
            std::function<QWidget*()> abre; // the form, with its record chosen
            std::function<void(QWidget*)> grava;
        };
        const Cadastro cadastros[] = {
            {"accessories",
             [] {
                 auto* f = new vendas::TfAcessorios;
                 f->show();
                 teste::escolhe(f->cbCod_Symix, 0);
                 return f;
             },
             [](QWidget* f) { static_cast<vendas::TfAcessorios*>(f)->btnGravar->click(); }},
            {"installation",
             [] {
                 auto* f = new vendas::TfCad_Inst;
                 f->show();
                 teste::escolhe(f->cbNome_Fantasia, QStringLiteral("WQB"));
                 return f;
             },
             [](QWidget* f) { static_cast<vendas::TfCad_Inst*>(f)->btnGravar->click(); }},
            {"status update",
             [&] {
                 auto* f = new vendas::TfAtualiza;
                 f->show();
                 f->rgSelecao->setItemIndex(1);
                 f->cbDiv_Vendas->setEditText(numero.mid(3, 2));
                 teste::escolhe(f->cbNum_Proposta, item);
                 return f;
             },
             [](QWidget* f) { static_cast<vendas::TfAtualiza*>(f)->btnGravar->click(); }},
        };
        QStringList falhas;
        int guardados = 0;
        for (const Cadastro& c : cadastros) {
            const QString nome = QLatin1String(c.nome);
            QMap<QString, QString> digitados;
            {
                std::unique_ptr<QWidget> f(c.abre());
                int n = 10;
                for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
                    if (!ui::ehCampoNumero(e) || !e->isEnabled() || e->isReadOnly())
                        continue;
                    digitados.insert(e->objectName(), teste::digitaNumeroProprio(e, n));
                }
                mensagens.clear();
                c.grava(f.get());
                for (const auto& m : mensagens)
                    falhas << nome + QStringLiteral(": the save said \"%1\"").arg(m.second);
            }
            std::unique_ptr<QWidget> f(c.abre());
            for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
                if (!digitados.contains(e->objectName()))
                    continue;
                const numero::Leitura typed = numero::le(digitados.value(e->objectName()), ui::declaracaoNumero(e)->campo);
                if (ui::leituraNumero(e).valor != typed.valor)
                    falhas << nome + QStringLiteral(": %1 typed \"%2\", shows \"%3\" when chosen again")
                                         .arg(e->objectName(), digitados.value(e->objectName()), e->text());
                else
                    ++guardados;
            }
            if (digitados.isEmpty())
                falhas << nome + QStringLiteral(": no number field took typing");
        }
        for (const QString& f : falhas)
            qWarning().noquote() << f;
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY(guardados >= 4);
    }

    // A refusal names the field by its caption in the interface language.
    void recusaNomeiaOCampo()
    {
        sessao().Idioma_Sistema = 2;
        QLineEdit e;
        ui::declaraNumero(&e, numero::Campo::inteiro(), QStringLiteral("Quantidade"));
        e.setText(QStringLiteral("1.5"));
        QVERIFY(!ui::leInteiro(&e));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QLatin1String("whole numbers")), qPrintable(mensagens[0].second));
        mensagens.clear();
        e.setText(QStringLiteral("99999999999"));
        QVERIFY(!ui::leInteiro(&e));
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QLatin1String("2,147,483,647")), qPrintable(mensagens[0].second));
    }

    // A grid cell declared numeric reads through the same reader; a refused text keeps its editor
    // open, as typed, and changes nothing.
    void celulaDaGrade()
    {
        sessao().Idioma_Sistema = 2;
        QStandardItemModel modelo(1, 2);
        modelo.setData(modelo.index(0, 0), QStringLiteral("Motor"));
        modelo.setData(modelo.index(0, 1), QStringLiteral("10"));
        QTableView vista;
        vista.setModel(&modelo);
        vista.setItemDelegate(new ui::DelegadoNumero(
            [](const QModelIndex& i) -> std::optional<ui::CampoNumero> {
                if (i.column() == 1)
                    return ui::CampoNumero{numero::Campo::decimal(2), QStringLiteral("Preço")};
                return std::nullopt;
            },
            &vista));
        vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vista));
        QWidget* editor = teste::digitaNaCelula(&vista, modelo.index(0, 1), QStringLiteral("1,5"));
        QVERIFY(editor);
        QVERIFY(ui::ehCampoNumero(editor));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("10"));
        QCOMPARE(vista.indexWidget(modelo.index(0, 1)), editor);
        QCOMPARE(static_cast<QLineEdit*>(editor)->text(), QStringLiteral("1,5"));
        static_cast<QLineEdit*>(editor)->setText(QStringLiteral("1,200.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("1,200.5"));
    }
};

QTEST_MAIN(TstCamposNumericos)
#include "tst_campos_numericos.moc"
