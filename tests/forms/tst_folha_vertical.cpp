// The data sheet of a vertical line as a user goes through it: the menu command opens the four
// pages, a line is typed and saved, reopened and changed, handed over to the scope forms, and
// deleted answering No and then Yes; the pages in Portuguese and English on a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetVert1.h"
#include "datasheets/DataSheetVert2.h"
#include "datasheets/DataSheetVert3.h"
#include "datasheets/DataSheetVert4.h"
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "scope/AcesVert2.h"
#include "scope/ConjuntoEscopo.h"
#include "session/Sessao.h"
#include "support/GravaLendo.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDate>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::escolhe;

namespace {

const QString kNum = QStringLiteral("V13F01");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("ZOQ");
const QString kTamanho = QStringLiteral("150-400");

} // namespace

class TstFolhaVertical : public QObject {
    Q_OBJECT
    teste::TesteFolha t{Familia::Vertical};
    std::unique_ptr<teste::BancoTeste>& banco = t.banco;
    teste::Mensagens& mensagens = t.mensagens;
    bool& resposta = t.resposta; // the answer to a confirmation

    ConjuntoFolhas* conjunto() const { return t.conjunto(); }
    TfDataSheetVert1* p1() const { return t.pagina<TfDataSheetVert1>(0); }
    TfDataSheetVert2* p2() const { return t.pagina<TfDataSheetVert2>(1); }
    TfDataSheetVert3* p3() const { return t.pagina<TfDataSheetVert3>(2); }
    TfDataSheetVert4* p4() const { return t.pagina<TfDataSheetVert4>(3); }

    void preparaProposta()
    {
        const QSqlDatabase d = banco->db();
        teste::PropostaDeTeste{.numero = kNum,
                               .versao = kVer,
                               .cliente = QStringLiteral("AGUAS DO VALE"),
                               .coordenador = QStringLiteral("12"),
                               .orcamentista = QStringLiteral("77"),
                               .itens = 2,
                               .bombas = QVariant(),
                               .valorTotal = QVariant()}
            .insere(d);
        teste::insereMateriais(d, kModelo, QStringLiteral("VT1"),
                               {{"CORPO", "FERRO FUNDIDO"}, {"ROTOR", "BRONZE"}, {"EIXO", "AÇO 1045"}, {"LUVA", "AÇO INOX"}});
    }

    std::optional<QSqlRecord> linha(int n = 1)
    {
        return db::first(banco->db(),
                         "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, n});
    }
    std::optional<QSqlRecord> verticais(int n = 1)
    {
        return db::first(banco->db(),
                         "SELECT * FROM VERTICAIS WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {kNum, kVer, n});
    }

    // The sheet opened, the proposal and line `n` chosen as the user does.
    void abreNaLinha(QWidget* principal, const QString& n)
    {
        QVERIFY(abreFolhaVertical(principal));
        QVERIFY(p1()->isVisible());
        escolhe(p1()->cbNum_Proposta, kNum);
        QCOMPARE(p1()->eVersao_Proposta->currentText(), kVer);
        escolhe(p1()->cbLinha_Proposta, n);
    }

    static void digita(QLineEdit* e, const QString& texto)
    {
        e->setFocus();
        e->setText(texto);
        emit e->editingFinished();
    }

private slots:
    // A stored line in SSU with texts longer than the fields and numbers with many decimals, opened
    // and saved with "&Gravar e Voltar" without typing: every row of the sheet's tables stays.
    void gravarSemDigitarNaoMudaNada_data() { teste::linhasBanco(); }
    void gravarSemDigitarNaoMudaNada()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        t.prepara();
        preparaProposta();
        const QSqlDatabase b = banco->db();
        vertical::Valores v = vertical::valoresIniciais();
        v.numero = kNum;
        v.versao = kVer;
        v.linha = QStringLiteral("1");
        v.linhaRefAltern = QStringLiteral("1");
        v.qtd = QStringLiteral("1");
        v.modelo = kModelo;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("300");
        v.alturaTotal = QStringLiteral("25");
        v.npshDisponivel = QStringLiteral("6");
        v.rotacao = QStringLiteral("1180");
        teste::gravaLendo(b, teste::kAdministrador, v);
        const std::pair<const char*, QVariant> linhaGuardada[] = {
            {"TAG", QStringLiteral("BOMBA VERTICAL POCO SUCCAO 01")}, {"VISCOSIDADE", 500.0},
            {"VISCOSIDADE_UNIDADE", QStringLiteral("SSU")},            {"RENDIMENTO_NOMINAL", 81.2345},
            {"MOTOR_RECOMENDADO", 60.125},                           {"DATA_LINHA", QDate(2024, 3, 5)}};
        for (const auto& [c, valor] : linhaGuardada)
            teste::guarda(b, "LINHA_PROPOSTA", c, valor, kNum, kVer, 1);
        const std::pair<const char*, QVariant> familia[] = {{"MATL_CORPO_VER", QStringLiteral("FERRO FUNDIDO NODULAR GGG-40")},
                                                            {"FLANGE_SUC_NORMA_VER", QStringLiteral("NBR NM ISO 7-1")},
                                                            {"FLANGE_DESC_POSICAO_VER", QStringLiteral("Horiz. a Direita")},
                                                            {"POTENCIA_ABSORVIDA_TOTAL", 61.98765},
                                                            {"DIA_ROTOR_PROJ_VER", 312.5}};
        for (const auto& [c, valor] : familia)
            teste::guarda(b, "VERTICAIS", c, valor, kNum, kVer, 1);
        const QStringList tabelas{"PROPOSTA", "LINHA_PROPOSTA", "VERTICAIS"};
        const QStringList antes = teste::fotografa(b, kNum, kVer, tabelas);

        QWidget principal;
        abreNaLinha(&principal, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->Edit17->text(), QStringLiteral("BOMBA VERTICAL POCO SUCCAO 01"));
        QCOMPARE(p1()->eRendimento_Nominal->text(), QStringLiteral("81,23"));
        // The viscosity is shown in the unit the line keeps, which the save keeps too.
        const auto* unidade = p1()->findChild<QLabel*>("lblUn_Viscosidade");
        QVERIFY(unidade);
        QCOMPARE(unidade->text(), QStringLiteral("SSU"));
        QCOMPARE(p2()->Edit40->text(), QStringLiteral("NBR NM ISO 7-1"));
        QCOMPARE(p2()->Edit45->text(), QStringLiteral("Horiz. a Direita"));
        QCOMPARE(p4()->eMatl_Corpo_Ver->text(), QStringLiteral("FERRO FUNDIDO NODULAR GGG-40"));
        teste::botao(p4(), "BitBtn4")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(teste::fotografa(b, kNum, kVer, tabelas), antes);
        QCOMPARE(unidade->text(), QStringLiteral("cst")); // no line loaded

        // Every text of the line at its column's full width: shown whole, saved back unchanged.
        teste::guardaTextosNaLargura(b, {"LINHA_PROPOSTA", "VERTICAIS"}, kNum, kVer, 1);
        const QStringList largos = teste::fotografa(b, kNum, kVer, tabelas);
        escolhe(p1()->cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(p1()->Edit17->text(), teste::textoNaLargura("TAG", 30));
        QCOMPARE(p1()->cbLiquido_Bombear->currentText(), teste::textoNaLargura("LIQUIDO_BOMBEAR", 60));
        teste::botao(p4(), "BitBtn4")->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
        QCOMPARE(teste::fotografa(b, kNum, kVer, tabelas), largos);
    }

    void initTestCase() { t.inicia(); }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        t.prepara();
    }

    void cleanup() { t.encerra(); }

    // Opened after the scope forms or the price sheet of a line, the sheet opens on that line (the
    // session's current one): its proposal, its version (not the highest) and the line loaded. On a
    // line of another family it opens on the proposal and version and leaves the line to the user.
    void abreNaLinhaDaSessao_data() { teste::linhasBanco(); }
    void abreNaLinhaDaSessao()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        t.prepara();
        preparaProposta();
        const QSqlDatabase b = banco->db();
        teste::PropostaDeTeste{.numero = kNum, .versao = QStringLiteral("1"), .coordenador = QStringLiteral("12")}.insere(b);
        vertical::Valores v = vertical::valoresIniciais();
        v.numero = kNum;
        v.versao = kVer;
        v.linha = QStringLiteral("1");
        v.qtd = QStringLiteral("1");
        v.modelo = kModelo;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("300");
        v.alturaTotal = QStringLiteral("25");
        v.npshDisponivel = QStringLiteral("6");
        v.rotacao = QStringLiteral("1180");
        teste::gravaLendo(b, teste::kAdministrador, v);
        teste::LinhaDeTeste{.numero = kNum, .versao = kVer, .linha = 2, .familia = QStringLiteral("H")}.insere(b);

        struct Caso {
            QString linha;
            QString escolhida; // the line list's choice; empty: none
        } casos[] = {{QStringLiteral("1"), QStringLiteral("1")}, {QStringLiteral("2"), QString()}};
        for (const Caso& c : casos) {
            sessao().Num_Proposta_Atual = kNum;
            sessao().Versao_Proposta_Atual = kVer;
            sessao().Linha_Proposta_Atual = c.linha;
            QWidget principal;
            QVERIFY(abreFolhaVertical(&principal));
            QCOMPARE(p1()->cbNum_Proposta->currentText(), kNum);
            QCOMPARE(p1()->eVersao_Proposta->currentText(), kVer);
            QCOMPARE(p1()->eVersao_Proposta->count(), 2);
            QCOMPARE(p1()->cbLinha_Proposta->currentText(), c.escolhida);
            QCOMPARE(p1()->cbModelo->currentText(), c.escolhida.isEmpty() ? QString() : kModelo);
            QCOMPARE(p1()->eVazao_Nominal->text(), c.escolhida.isEmpty() ? QString() : QStringLiteral("300"));
            QVERIFY2(mensagens.isEmpty(), qPrintable(t.textos()));
            teste::liberaFolha(Familia::Vertical);
        }
    }

    // The main menu's command opens the four pages, page 1 shown; the main window waits until they go.
    void menuAbreAsQuatroPaginas()
    {
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(w.item("Vertical1"));
        w.item("Vertical1")->trigger();
        QVERIFY(conjunto());
        QCOMPARE(conjunto()->paginas.size(), 4);
        QVERIFY(p1()->isVisible());
        QVERIFY(p2()->isHidden() && p3()->isHidden() && p4()->isHidden());
        QCOMPARE(p1()->windowTitle(), QString("Folha de dados - Verticais 1"));
        QCOMPARE(p2()->windowTitle(), QString("Folha de Dados - Verticais 2"));
        QCOMPARE(p3()->windowTitle(), QString("Folha de Dados - Verticais 3"));
        QCOMPARE(p4()->windowTitle(), QString("Folha de Dados - Verticais 4"));
        QCOMPARE(p4()->BitBtn5->text(), QString("&Gravar e &Selec. Acessórios"));
        QVERIFY(!w.isEnabled());
        QVERIFY(mensagens.isEmpty());
        p1()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(w.isEnabled());
    }

    // Type a line, save, reopen and change it, hand it over to the scope forms, delete it answering
    // No and then Yes; on both databases.
    void linhaDigitadaGravadaEExcluida_data() { teste::linhasBanco(); }
    void linhaDigitadaGravadaEExcluida()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        preparaProposta();
        QWidget principal;
        abreNaLinha(&principal, "1");
        QVERIFY(!principal.isEnabled());
        QCOMPARE(p1()->cbLinha_Proposta->count(), 2);
        QCOMPARE(p1()->eNome_Fantasia->text(), QString("AGUAS DO VALE"));

        // A save without the flow stops at its message, nothing written.
        p1()->Edit17->setText("BV-7");
        p1()->Edit8->setText("2");
        escolhe(p1()->cbModelo, kModelo);
        escolhe(p1()->cbTamanho, kTamanho);
        p1()->eAltura_Manometrica_Total->setText("30");
        p1()->eNpsh_Disponivel->setText("8");
        conjunto()->mostra(3);
        p4()->BitBtn4->click();
        QCOMPARE(teste::textos(mensagens), QString("Vazão Nominal obrigatória."));
        QVERIFY(!linha());
        QVERIFY(p1()->isVisible());
        mensagens.clear();

        p1()->eVazao_Nominal->setText("500");
        p1()->BitBtn2->click(); // "Próxima"
        QVERIFY(p2()->isVisible());
        QCOMPARE(p2()->findChild<QLineEdit*>("Edit38")->text(), kModelo); // header refreshed
        digita(p2()->Edit11, "250");
        QCOMPARE(p2()->Edit21->text(), QString("250"));
        p2()->BitBtn4->click();
        QVERIFY(p3()->isVisible());
        p3()->grupos[0]->botao(2)->click(); // "Vertical com descarga lateral"
        p3()->BitBtn2->click();
        QVERIFY(p4()->isVisible());
        p4()->conexoes[1]->click(); // "Dreno"
        p4()->rgSentido_Rotacao->botao(1)->click();
        escolhe(p4()->cbComb_Matls, "VT1");
        QCOMPARE(p4()->eMatl_Corpo_Ver->text(), QString("FERRO FUNDIDO"));
        p4()->BitBtn4->click(); // "&Gravar e Voltar"
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textos(mensagens)));
        QVERIFY(p1()->isVisible());
        auto l = linha();
        auto f = verticais();
        QVERIFY(l && f);
        QCOMPARE(l->value("TAG").toString(), QString("BV-7"));
        QCOMPARE(l->value("TIPO_SELECAO").toString(), QString("M"));
        QCOMPARE(l->value("SENTIDO_ROTACAO").toString(), QString("A"));
        QCOMPARE(f->value("BOMBA_TIPO_VER").toString(), QString("Vertical com descarga lateral"));
        QCOMPARE(f->value("CONEXAO_AUX_VER_DRENO").toString(), QString("Sim"));
        QCOMPARE(f->value("SENTIDO_ROTAC_VER").toString(), QString("A"));
        QCOMPARE(f->value("MATL_CORPO_VER").toString(), QString("FERRO FUNDIDO"));
        QCOMPARE(f->value("DIA_ROTOR_PROJ_EXT_VER").toDouble(), 250.0);
        QVERIFY(p1()->Edit17->text().isEmpty()); // cleared after the save

        // Reopened: the values come back; changed and handed over to the scope forms.
        escolhe(p1()->cbLinha_Proposta, "1");
        QCOMPARE(p1()->Edit17->text(), QString("BV-7"));
        QCOMPARE(p3()->grupos[0]->itemIndex(), 2);
        QVERIFY(p4()->conexoes[1]->isChecked());
        QCOMPARE(p4()->rgSentido_Rotacao->itemIndex(), 1);
        p1()->Edit8->setText("3");
        conjunto()->mostra(3);
        p4()->BitBtn5->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textos(mensagens)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QCOMPARE(linha()->value("QTD_BOMBAS").toInt(), 3);
        escopo::ConjuntoEscopo* e = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Vertical);
        QVERIFY(e);
        auto* aces = qobject_cast<escopo::TfAcesVert2*>(e->pagina1.data());
        QVERIFY(aces && aces->isVisible());
        QCOMPARE(aces->cbNum_Proposta->currentText(), kNum);
        QCOMPARE(sessao().Num_Proposta_Atual, kNum);
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QVERIFY(!principal.isEnabled());
        teste::liberaEscopo();
        QVERIFY(principal.isEnabled());

        // Delete: "No" keeps the line and the page; "Yes" deletes it.
        abreNaLinha(&principal, "1");
        conjunto()->mostra(3);
        resposta = false;
        p4()->BitBtn6->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QVERIFY(linha());
        QVERIFY(p4()->isVisible());
        QCOMPARE(p1()->Edit17->text(), QString("BV-7"));
        resposta = true;
        p4()->BitBtn6->click();
        QVERIFY(!linha());
        QVERIFY(!verticais());
        QVERIFY(p1()->isVisible());
        QVERIFY(p1()->Edit17->text().isEmpty());
    }

    // A line of a "US" proposal: its heads in ft as it keeps them, the column and strainer losses,
    // kept in metres, in the heads' unit too, as every page prints them.
    void perdasEmMetrosAlturasNoPadraoDaProposta()
    {
        preparaProposta();
        db::exec(banco->db(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'US' WHERE NUM_PROPOSTA = ?", {kNum});
        QWidget principal;
        abreNaLinha(&principal, "1");
        const auto unidade = [this](const char* nome) {
            const QLabel* l = p1()->findChild<QLabel*>(QLatin1String(nome));
            return l ? l->text() : QStringLiteral("<nenhum>");
        };
        QCOMPARE(unidade("lblUn_Altura_Manom_Nominal"), QStringLiteral("ft"));
        QCOMPARE(unidade("lblUn_Altura_Manometrica_Total"), QStringLiteral("ft"));
        QCOMPARE(unidade("lblUn_Perda_Coluna_Crivo"), QStringLiteral("ft"));
    }

    // The four pages in Portuguese and English: every caption from the dictionary, nothing off a
    // 1366 x 768 screen; screenshots with VORTIGA_CAPTURAS.
    void paginasTraduzidasECabemNaTela_data() { teste::linhasIdiomas({0, 2}); }
    void paginasTraduzidasECabemNaTela()
    {
        QFETCH(int, idioma);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const teste::Tela1366 tela;
        preparaProposta();
        QWidget principal;
        abreNaLinha(&principal, "1");
        escolhe(p1()->cbModelo, kModelo);
        escolhe(p1()->cbTamanho, kTamanho);
        const teste::Dicionario dic = teste::dicionario(banco->db());
        for (int i = 0; i < 4; ++i) {
            conjunto()->mostra(i);
            QWidget* p = conjunto()->pagina(i);
            const QString fora = teste::foraDaTela(
                p, QStringLiteral("folha_vertical_%1_%2").arg(i + 1).arg(teste::kSufixosIdioma.value(idioma)));
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            // Unit captions come from the proposal's unit standard; "# Tag" is the frame's header caption.
            QStringList valores{"lblPadrao_Unitario"};
            for (QLabel* l : p->findChildren<QLabel*>())
                if (l->objectName().startsWith("lblUn_"))
                    valores << l->objectName();
            const QStringList erradas = teste::legendasDaFolha({p}, dic, idioma, valores, {"# Tag"});
            QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join('\n')));
        }
    }
};

QTEST_MAIN(TstFolhaVertical)
#include "tst_folha_vertical.moc"
