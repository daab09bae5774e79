// The spare-parts form as a user goes through it: a registered proposal and a free item, the tag,
// "Básica", the tie to pump line 2 (its model and size taken over), a part and material priced in
// the proposal's currency, "&Selecionar" (the line, its value and the tie written), the code
// question answered No, the existing line loaded again, the line deleted; the role without a list,
// typed values replaced on leaving their fields, a pump line not yet selected, the translation and
// the fit on a 1366 x 768 screen.
#include "db/Sql.h"
#include "proposals/Sobressalentes.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/OutraConexao.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Sobressalentes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vortiga;
using vortiga::vendas::TfSobressalentes;

namespace {

const QString kNum = QStringLiteral("T17SOB0001");
const QString kVer = QStringLiteral("0");
const QString kModelo = QStringLiteral("WQB-ETA");
const QString kTamanho = QStringLiteral("65-200");

QVariant linha(int n, const char* coluna)
{
    return db::scalar(db::database(),
                      QStringLiteral("SELECT %1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = ?")
                          .arg(QLatin1String(coluna)),
                      {kNum, kVer, n});
}

int pecas()
{
    return db::scalar(db::database(), "SELECT COUNT(*) FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ?", {kNum}).toInt();
}

void escolhe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + texto));
    c->setCurrentIndex(i);
}

} // namespace

class TstSobressalentes : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // A registered proposal of 4 items with pump lines 1 and 2 on a size of the demo catalogue.
    void prepara(const std::string& backend, const QString& moeda = QStringLiteral("R$"))
    {
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS, COD_COORDENADOR, "
                 "COD_ORCAMENTISTA, MOEDA) VALUES (?, ?, 'RE', 4, '1011', '1011', ?)",
                 {kNum, kVer, moeda});
        for (int l : {1, 2})
            db::exec(d,
                     "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, MODELO, "
                     "TAMANHO, QTD_BOMBAS, TIPO_SELECAO, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN) "
                     "VALUES (?, ?, ?, 'H', ?, ?, 1, 'A', ?, 1)",
                     {kNum, kVer, l, kModelo, kTamanho, l == 1 ? QStringLiteral("B") : QStringLiteral("A")});
        teste::entraComo(teste::kAdministrador);
    }

    // The form open on the proposal and item 3.
    static void abreItem(TfSobressalentes& f, const QString& item = QStringLiteral("3"))
    {
        f.show();
        escolhe(f.cbNum_Proposta, propostas::textoChave({kNum, kVer}));
        escolhe(f.ComboBox2, item);
    }

    // Part `codigoZn` in `material` chosen in the lists.
    static void escolhePeca(TfSobressalentes& f, const QString& codigoZn, const QString& material)
    {
        const QList<QListWidgetItem*> achados = f.DBLookupListBox1->findItems(codigoZn, Qt::MatchStartsWith);
        QCOMPARE(achados.size(), 1);
        f.DBLookupListBox1->setCurrentItem(achados.first());
        escolhe(f.ComboBox1, material);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init() { mensagens.clear(); }

    // The one box an added part shows (the part, the item's price before and after), and no other:
    // read and cleared.
    bool soPecaAcrescentada()
    {
        const bool so = mensagens.size() == 1 && mensagens[0].first == ui::TipoMensagem::Informacao &&
                        mensagens[0].second.contains(QStringLiteral("acrescentada ao item"));
        if (so)
            mensagens.clear();
        return so;
    }
    void cleanup()
    {
        teste::gravaMensagens(mensagens);
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    void linhaNovaVinculadaEExcluida_data() { teste::linhasBanco(); }
    void linhaNovaVinculadaEExcluida()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        prepara(backend);
        TfSobressalentes f;
        f.show();
        QVERIFY(f.lblMotivo->text().isEmpty());
        escolhe(f.cbNum_Proposta, propostas::textoChave({kNum, kVer}));
        QCOMPARE(f.Edit19->text(), kVer);
        QCOMPARE(f.ComboBox2->count(), 2);
        QCOMPARE(f.ComboBox2->itemText(0), "3");
        QCOMPARE(f.ComboBox2->itemText(1), "4");
        QVERIFY(!f.gbSelecao->isEnabled());
        escolhe(f.ComboBox2, "3");
        QVERIFY(f.gbSelecao->isEnabled());
        QVERIFY(!f.Edit15->isReadOnly());
        QVERIFY(f.RadioGroup1->isEnabled());
        QVERIFY(f.ComboBox4->findText(kModelo) >= 0);

        f.Edit15->setText("SP-101");
        f.Edit15Exit();
        QVERIFY(f.Edit15->isReadOnly());
        f.RadioGroup2->setItemIndex(0);
        QVERIFY(f.Panel4->isHidden());
        QCOMPARE(f.linhaReferencia(), 3);
        f.RadioGroup1->setItemIndex(0);
        QVERIFY(f.ComboBox3->isEnabled());
        escolhe(f.ComboBox3, "2");
        QCOMPARE(f.ComboBox4->currentText(), kModelo);
        QCOMPARE(f.ComboBox5->currentText(), kTamanho);
        QVERIFY(!f.ComboBox4->isEnabled());
        QCOMPARE(f.linhaReferencia(), 1);
        QVERIFY(f.DBLookupListBox1->count() >= 6);

        escolhePeca(f, "ZN0101", QString::fromUtf8("FERRO FUNDIDO"));
        const QString codigo = propostas::codigoDaPeca(db::database(), kModelo, kTamanho, "ZN0101", "FERRO FUNDIDO");
        QCOMPARE(f.eCod_Symix->text(), codigo);
        QCOMPARE(f.eDescricao->text(), "ROTOR");
        QCOMPARE(f.eMaterial->text(), "FERRO FUNDIDO");
        QCOMPARE(f.Edit5->text(), "1480,00");
        f.Edit4->setText("2");
        f.Edit6->setText(QString::fromUtf8("Peças para dois anos"));
        f.Button2Click();
        // The line's new price is said: the part, and the item before and after with its charges.
        QVERIFY2(mensagens.value(0).second.contains(QString::fromUtf8("Peça \"ROTOR\" acrescentada ao item 3: 2 × 1.480,00.")) &&
                     mensagens.value(0).second.contains(QStringLiteral("de R$ 0,00 a R$ 3.122,00 (+3.122,00), com os encargos.")),
                 qPrintable(mensagens.value(0).second));
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(f.DBGrid1->rowCount(), 1);
        QCOMPARE(f.DBGrid1->item(0, 1)->text(), codigo);
        QCOMPARE(f.DBGrid1->item(0, 5)->text(), "1480,00");
        QVERIFY(f.linhaExiste());
        QCOMPARE(f.eDescricao->text(), "");
        QCOMPARE(f.Edit4->text(), "1");
        QCOMPARE(linha(3, "TIPO_DATASHEET").toString(), "P");
        QCOMPARE(linha(3, "TIPO_LINHA_PROPOSTA").toString(), "B");
        QCOMPARE(linha(3, "LINHA_REF_ALTERN").toInt(), 1);
        QCOMPARE(linha(3, "TAG").toString(), "SP-101");
        QCOMPARE(linha(3, "LINHA_VINCULO").toString(), "2");
        QCOMPARE(linha(2, "LINHA_VINCULO").toString(), "3");
        // 2 x 1480 with the charges of a proposal that has none set (the defaults, 5,5 %), cut to
        // units, as the price build-up sheet writes it.
        QCOMPARE(linha(3, "VALOR_UNITARIO").toDouble(), 3122.0);

        // The material typed over and the code question answered No: the part keeps no code.
        escolhePeca(f, "ZN0101", QString::fromUtf8("AÇO INOX 316"));
        f.eMaterial->setText(QString::fromUtf8("AÇO DUPLEX"));
        bool perguntou = false;
        ui::defineTratadorMensagem([&](ui::TipoMensagem t, const QString& texto) {
            perguntou = perguntou || (t == ui::TipoMensagem::Confirmacao && texto.contains("Código Symix"));
            return false;
        });
        f.Button2Click();
        teste::gravaMensagens(mensagens);
        QVERIFY(perguntou);
        QCOMPARE(f.DBGrid1->rowCount(), 2);
        QCOMPARE(f.DBGrid1->item(1, 0)->text(), "2");
        QCOMPARE(f.DBGrid1->item(1, 1)->text(), "");
        QCOMPARE(f.DBGrid1->item(1, 3)->text(), QString::fromUtf8("AÇO DUPLEX"));

        // The existing line loaded again: tag, type, tie, model and size fixed.
        escolhe(f.ComboBox2, "4");
        QCOMPARE(f.DBGrid1->rowCount(), 0);
        escolhe(f.ComboBox2, "3");
        QCOMPARE(f.Edit15->text(), "SP-101");
        QVERIFY(f.Edit15->isReadOnly());
        QCOMPARE(f.Edit6->text(), QString::fromUtf8("Peças para dois anos"));
        QCOMPARE(f.RadioGroup2->itemIndex(), 0);
        QCOMPARE(f.RadioGroup1->itemIndex(), 0);
        QVERIFY(!f.RadioGroup1->isEnabled());
        QCOMPARE(f.ComboBox3->currentText(), "2");
        QVERIFY(!f.ComboBox3->isEnabled());
        QCOMPARE(f.ComboBox4->currentText(), kModelo);
        QVERIFY(!f.ComboBox5->isEnabled());
        QCOMPARE(f.DBGrid1->rowCount(), 2);

        // Deleted after the confirmation: the tie cleared, back to the choice of a proposal.
        f.BitBtn7Click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().first, ui::TipoMensagem::Confirmacao);
        // The question names the item, its parts and the price the proposal loses with it.
        QVERIFY2(mensagens.first().second.startsWith(QString::fromUtf8("Excluir as peças sobressalentes do item 3 (2 peças, ")),
                 qPrintable(mensagens.first().second));
        QVERIFY(!linha(3, "TIPO_DATASHEET").isValid());
        QCOMPARE(linha(2, "LINHA_VINCULO").toString(), "");
        QCOMPARE(pecas(), 0);
        QCOMPARE(f.cbNum_Proposta->currentIndex(), -1);
        QCOMPARE(f.Edit19->text(), "");
        QCOMPARE(f.ComboBox2->count(), 0);
        QVERIFY(!f.gbSelecao->isEnabled());
    }

    // The price column follows the proposal's currency.
    void precoNaMoeda_data()
    {
        QTest::addColumn<QString>("moeda");
        QTest::newRow("R$") << "R$";
        QTest::newRow("US$") << "US$";
        QTest::newRow("FPK") << "FPK";
    }
    void precoNaMoeda()
    {
        QFETCH(QString, moeda);
        prepara("sqlite", moeda);
        TfSobressalentes f;
        abreItem(f);
        escolhe(f.ComboBox4, kModelo);
        escolhe(f.ComboBox5, kTamanho);
        escolhePeca(f, "ZN0301", QString::fromUtf8("AÇO INOX 420"));
        const QString codigo = f.eCod_Symix->text();
        QVERIFY(!codigo.isEmpty());
        const QString coluna = moeda == "US$" ? "PRECO_UNITARIO_USS"
                               : moeda == "FPK" ? "PRECO_UNITARIO_FPK"
                                                : "PRECO_UNITARIO_ACESSORIO";
        const double preco =
            db::scalar(db::database(), QStringLiteral("SELECT %1 FROM ACESSORIOS WHERE COD_SYMIX = ?").arg(coluna), {codigo})
                .toDouble();
        QCOMPARE(f.Edit5->text(), QString::number(preco, 'f', 2).replace('.', ','));
    }

    // A new line without "Básica" or "Altern.": an alternative with its own number as reference.
    void linhaSemTipo()
    {
        prepara("sqlite");
        TfSobressalentes f;
        abreItem(f, "4");
        escolhe(f.ComboBox4, kModelo);
        escolhe(f.ComboBox5, kTamanho);
        escolhePeca(f, "ZN0401", "PTFE");
        f.Button2Click();
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(linha(4, "TIPO_LINHA_PROPOSTA").toString(), "A");
        QCOMPARE(linha(4, "LINHA_REF_ALTERN").toInt(), 4);
        QCOMPARE(linha(4, "LINHA_VINCULO").toString(), "");
        // "Altern." with a typed reference line.
        f.RadioGroup2->setItemIndex(1);
        QVERIFY(!f.Panel4->isHidden());
        QCOMPARE(f.Edit9->text(), "4");
        f.Edit9->setText("x");
        f.BitBtn2Click();
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(!f.Panel4->isHidden());
        f.Edit9->setText("1");
        f.BitBtn2Click();
        QVERIFY(f.Panel4->isHidden());
        escolhePeca(f, "ZN0401", "GRAFITE");
        f.Button2Click();
        QCOMPARE(linha(4, "LINHA_REF_ALTERN").toInt(), 1);
    }

    // A basic spare-parts line stored with reference line 0 (none) takes its first part as it is,
    // and keeps its 0. Another user's save of the line after the item was chosen refuses the next
    // part, saying so; the item chosen again takes it.
    void linhaBasicaComReferenciaZero()
    {
        prepara("sqlite");
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, TAG, QTD_BOMBAS, COMB_MATLS, TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, LINHA_VINCULO, "
                 "VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA) VALUES (?, ?, 3, 'P', 'M', ?, ?, 'SP-3', 0, '99', 'B', 0, '', "
                 "0, 0)",
                 {kNum, kVer, kModelo, kTamanho});
        TfSobressalentes f;
        abreItem(f);
        QCOMPARE(f.RadioGroup2->itemIndex(), 0);
        escolhePeca(f, "ZN0401", "PTFE");
        f.Button2Click();
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(pecas(), 1);
        QCOMPARE(linha(3, "LINHA_REF_ALTERN").toInt(), 0);
        QCOMPARE(linha(3, "TIPO_LINHA_PROPOSTA").toString(), "B");

        // A second part: compared with what the first left.
        escolhePeca(f, "ZN0401", "GRAFITE");
        f.Button2Click();
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(pecas(), 2);

        teste::OutraConexao outra(*banco);
        db::exec(outra.db(), "UPDATE LINHA_PROPOSTA SET OBS1 = 'DE OUTRO USUARIO' WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 3",
                 {kNum});
        escolhePeca(f, "ZN0401", "PTFE");
        f.Button2Click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second,
                 QString("A peça não foi gravada: outra gravação alterou o item 3 depois que o item foi escolhido. "
                         "Escolha o item de novo para ver o que está gravado."));
        QCOMPARE(pecas(), 2);
        QCOMPARE(linha(3, "OBS1").toString(), "DE OUTRO USUARIO");
        mensagens.clear();
        escolhe(f.ComboBox2, "4");
        escolhe(f.ComboBox2, "3");
        QCOMPARE(f.Edit6->text(), "DE OUTRO USUARIO");
        escolhePeca(f, "ZN0401", "PTFE");
        f.Button2Click();
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(pecas(), 3);
    }

    // Typed values stay as typed: one the reader refuses is named when its field is left, and the
    // part is not added; one it reads ("1.200" a thousand two hundred) is stored as read.
    void valoresDigitados()
    {
        prepara("sqlite");
        TfSobressalentes f;
        abreItem(f);
        escolhe(f.ComboBox4, kModelo);
        escolhe(f.ComboBox5, kTamanho);
        escolhePeca(f, "ZN0101", QString::fromUtf8("FERRO FUNDIDO"));
        const struct {
            QLineEdit* campo;
            const char* digitado;
            const char* recusa;
        } recusas[] = {
            {f.Edit4, "1,5", "\"Qtd.\" aceita só números inteiros: \"1,5\" não foi lido."},
            {f.Edit4, "0", "\"Qtd.\" aceita valores de 1 a 2.147.483.647: \"0\" não foi lido."},
            {f.Edit5, "abc", "O valor de \"Valor\" não é um número: \"abc\"."},
            {f.Edit5, "1.200.5", "O valor de \"Valor\" não foi lido: em \"1.200.5\", o ponto separa os milhares "
                                 "(1.200) e a vírgula os decimais (1,5)."},
        };
        for (const auto& r : recusas) {
            f.Edit4->setText("1");
            f.Edit5->setText("12,5");
            r.campo->setText(QString::fromUtf8(r.digitado));
            mensagens.clear();
            r.campo == f.Edit4 ? f.Edit4Exit() : f.Edit5Exit();
            QCOMPARE(r.campo->text(), QString::fromUtf8(r.digitado)); // kept as typed
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{QString::fromUtf8(r.recusa)});
            f.Button2Click();
            QCOMPARE(pecas(), 0);
        }
        QVERIFY(!linha(3, "TIPO_DATASHEET").isValid());
        // Read as the interface writes numbers: a thousands point, a decimal comma.
        f.Edit4->setText("1.200");
        f.Edit5->setText("1.200,5");
        mensagens.clear();
        f.Button2Click();
        QVERIFY2(soPecaAcrescentada(), qPrintable(mensagens.value(0).second));
        QCOMPARE(pecas(), 1);
        QCOMPARE(db::scalar(db::database(), "SELECT QUANTIDADE FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ?", {kNum})
                     .toInt(),
                 1200);
        QCOMPARE(db::scalar(db::database(), "SELECT VALOR_UNITARIO FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ?", {kNum})
                     .toDouble(),
                 1200.5);
    }

    // A pump line whose pump was not selected takes no tie.
    void bombaNaoSelecionada()
    {
        prepara("sqlite");
        db::exec(db::database(), "UPDATE LINHA_PROPOSTA SET MODELO = NULL WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2",
                 {kNum});
        TfSobressalentes f;
        abreItem(f);
        f.RadioGroup1->setItemIndex(0);
        escolhe(f.ComboBox3, "2");
        QCOMPARE(mensagens.size(), 1);
        QVERIFY(mensagens.first().second.contains("A Bomba ainda não foi selecionada!"));
        QCOMPARE(f.ComboBox3->count(), 0);
        QCOMPARE(f.DBLookupListBox1->count(), 0);
    }

    // Roles without a proposal list are told why.
    void cargoSemLista()
    {
        prepara("sqlite");
        teste::entraComo({QStringLiteral("vendas"), QStringLiteral("S"), QStringLiteral("1")});
        TfSobressalentes f;
        f.show();
        QCOMPARE(f.cbNum_Proposta->count(), 0);
        QVERIFY(f.lblMotivo->text().contains("cargo"));
        teste::entraComo({QStringLiteral("coord"), QStringLiteral("C"), QStringLiteral("102")});
        TfSobressalentes g;
        g.show();
        QVERIFY(g.cbNum_Proposta->findText(propostas::textoChave({kNum, kVer})) < 0);
        teste::entraComo({QStringLiteral("coord"), QStringLiteral("C"), QStringLiteral("101")});
        TfSobressalentes h;
        h.show();
        QVERIFY(h.cbNum_Proposta->findText(propostas::textoChave({kNum, kVer})) >= 0);
    }

    // Captions in the three languages, and the window on a 1366 x 768 screen.
    void traducaoETela_data() { teste::linhasIdioma(); }
    void traducaoETela()
    {
        QFETCH(int, idioma);
        prepara("sqlite");
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const teste::Tela1366 tela;
        TfSobressalentes f;
        abreItem(f);
        escolhe(f.ComboBox4, kModelo);
        const QString fora = teste::foraDaTela(&f, "sobressalentes_" + teste::kSufixosIdioma[idioma]);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QStringList semLinha;
        const QStringList errados =
            teste::legendasErradas({&f}, teste::dicionario(db::database()), idioma, semLinha, {"lblMotivo"});
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(errados.isEmpty(), qPrintable(errados.join(" | ")));
        // The pump-line list stands inside the first item of the cross reference.
        const QRect item(f.RadioGroup1->botao(0)->mapTo(&f, QPoint(0, 0)), f.RadioGroup1->botao(0)->size());
        const QRect lista(f.ComboBox3->mapTo(&f, QPoint(0, 0)), f.ComboBox3->size());
        QVERIFY(item.intersects(lista));
    }
};

QTEST_MAIN(TstSobressalentes)
#include "tst_sobressalentes.moc"
