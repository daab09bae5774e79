// The manual-items form "Cadastro da FAP": the proposal list by the role rule (every status), the
// header and the item list of a version, the totals typed (a new quantity too), the saves of pump,
// spare-parts and alternative items, the refusals (a pump item without pumps), the link that
// picks the model and size, the entries for several models and sizes, the delete, a change the
// proposal's status split refuses (the status to be updated first), and the
// follow-up sheet: Cancel prints and changes nothing, a printed sheet issues the proposal, a
// version without lines says so.
#include "db/Sql.h"
#include "print/Impressao.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Motivo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/CadFap.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortiga;
using vendas::TfCadFap;

namespace {

const QString kDataAntiga = QStringLiteral("2020-01-02");

void digita(QLineEdit* e, const QString& t)
{
    e->setText(t);
    emit e->textEdited(t);
}

} // namespace

class TstCadFap : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;

    // T1180 (registered, 3 items announced, line 5 typed elsewhere), T1181 (issued, of another
    // division), T1182 (registered, no line).
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T1180", "0", "RE", "101", "1011"}, {"T1181", "0", "EM", "111", "1111"},
                                   {"T1182", "0", "RE", "101", "1011"}});
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = ?, DATA_PROPOSTA = ? WHERE NUM_PROPOSTA LIKE 'T118%'",
                 {QStringLiteral("RFQ-118"), kDataAntiga});
        db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES (?, ?)",
                 {QStringLiteral("TMV"), QStringLiteral("V")});
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES (?, ?)",
                 {QStringLiteral("TMV"), QStringLiteral("100-250")});
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES (?, ?)",
                 {QStringLiteral("TMV"), QStringLiteral("150-315")});
        teste::LinhaDeTeste l;
        l.numero = QStringLiteral("T1180");
        l.linha = 5;
        l.modelo = QStringLiteral("TMV");
        l.insere(d);
        db::exec(d, "UPDATE LINHA_PROPOSTA SET TAMANHO = '150-315' WHERE NUM_PROPOSTA = 'T1180' AND LINHA_PROPOSTA = 5");
    }

    QSqlRecord linha(const char* numero, int n) const
    {
        const auto r = db::first(banco->db(),
                                 "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                 "LINHA_PROPOSTA = ?",
                                 {QString::fromLatin1(numero), n});
        return r ? *r : QSqlRecord();
    }

    QString proposta(const char* numero, const char* coluna) const
    {
        return db::scalar(banco->db(),
                          QStringLiteral("SELECT CAST(%1 AS VARCHAR(20)) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                         "VERSAO_PROPOSTA = '0'")
                              .arg(QLatin1String(coluna)),
                          {QString::fromLatin1(numero)})
            .toString();
    }

    static void escolheProposta(TfCadFap& f, const char* numero)
    {
        teste::escolhe(f.cbNum_Proposta, QString::fromLatin1(numero) + QStringLiteral(" / 0"));
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        QVERIFY(pasta.isValid());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // The list by role, every status; the header and the items 1 to the larger of the highest
    // line and the announced items.
    void listaECabecalho_data() { teste::linhasBanco(); }
    void listaECabecalho()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        {
            TfCadFap f;
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            const QStringList l = teste::itens(f.cbNum_Proposta).filter(QStringLiteral("T118"));
            QCOMPARE(l, (QStringList{QStringLiteral("T1180 / 0"), QStringLiteral("T1181 / 0"), QStringLiteral("T1182 / 0")}));
            QVERIFY(teste::itens(f.cbModelo).contains(QStringLiteral("TMV")));
            escolheProposta(f, "T1180");
            QCOMPARE(f.eVersao_Proposta->text(), QStringLiteral("0"));
            QCOMPARE(f.eNome_Fantasia->text(), QStringLiteral("Águas do Norte"));
            QCOMPARE(f.eNum_Solicitacao_Cliente->text(), QStringLiteral("RFQ-118"));
            QCOMPARE(f.lblMoeda_Unit->text(), QStringLiteral("R$"));
            QCOMPARE(f.lblMoeda_Tot->text(), QStringLiteral("R$"));
            QCOMPARE(teste::itens(f.cbLinha_Proposta),
                     (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                  QStringLiteral("5")}));
            // The line typed elsewhere loads: its model and size, a total over its pumps.
            teste::escolhe(f.cbLinha_Proposta, QStringLiteral("5"));
            QCOMPARE(f.cbModelo->currentText(), QStringLiteral("TMV"));
            QCOMPARE(f.cbTamanho->currentText(), QStringLiteral("150-315"));
            QCOMPARE(f.rgTipoDatasheet->itemIndex(), 0);
            QVERIFY(teste::foraDaTela(&f, QStringLiteral("cad_fap")).isEmpty());
        }
        // A coordinator sees his division's proposals only; a role without lists sees none and the list
        // says why, as every list of proposals does, with no dialog; "Gravar" says the same reason.
        teste::entraComo({QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")});
        {
            TfCadFap f;
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            QCOMPARE(teste::itens(f.cbNum_Proposta).filter(QStringLiteral("T118")),
                     (QStringList{QStringLiteral("T1180 / 0"), QStringLiteral("T1182 / 0")}));
        }
        mensagens.clear();
        teste::entraComo({QStringLiteral("sara"), QStringLiteral("S"), QStringLiteral("1")});
        {
            TfCadFap f;
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            QCOMPARE(f.cbNum_Proposta->count(), 0);
            const QString motivo = QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
            QCOMPARE(teste::motivoMostrado(f.cbNum_Proposta), motivo);
            QCOMPARE(teste::textosMensagens(mensagens), QStringList());
            f.btnGravar->click();
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{motivo});
        }
    }

    // Pump item 4 x 2500: total 10000 (a new quantity gives a new total), saved with the price of
    // one pump; a spare-parts item tied to it by its link; an alternative; the totals.
    void gravaItens_data() { teste::linhasBanco(); }
    void gravaItens()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1181"); // an issued proposal takes items too
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        teste::escolhe(f.cbModelo, QStringLiteral("TMV"));
        QCOMPARE(teste::itens(f.cbTamanho), (QStringList{QStringLiteral("100-250"), QStringLiteral("150-315")}));
        teste::escolhe(f.cbTamanho, QStringLiteral("100-250"));
        digita(f.eQtd_Bombas, QStringLiteral("3"));
        digita(f.eValor_Unit, QStringLiteral("2500"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("7500,00"));
        digita(f.eQtd_Bombas, QStringLiteral("4"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("10000,00"));
        f.btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QSqlRecord r = linha("T1181", 1);
        QCOMPARE(r.value("QTD_BOMBAS").toInt(), 4);
        QCOMPARE(r.value("VALOR_UNITARIO").toDouble(), 10000.0);
        QCOMPARE(r.value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), 2500.0);
        QCOMPARE(r.value("TIPO_DATASHEET").toString(), QStringLiteral("V"));
        QCOMPARE(r.value("TIPO_SELECAO").toString(), QStringLiteral("F"));
        QVERIFY(f.cbModelo->currentIndex() < 0); // cleared after the save

        // Spare parts of item 1: the link picks its model and size.
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("2"));
        f.rgTipoDatasheet->botao(1)->click();
        QCOMPARE(f.lblModelo->text(), QStringLiteral("Para Modelo"));
        QCOMPARE(f.lblTamanho->text(), QStringLiteral("Para Tamanho"));
        QVERIFY(f.eLinha_Vinculo->isVisible());
        QVERIFY(!f.eQtd_Bombas->isVisible());
        digita(f.eLinha_Vinculo, QStringLiteral("1"));
        QCOMPARE(f.cbModelo->currentText(), QStringLiteral("TMV"));
        QCOMPARE(f.cbTamanho->currentText(), QStringLiteral("100-250"));
        digita(f.eValor_Unit, QStringLiteral("800"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("800,00"));
        f.btnGravar->click();
        r = linha("T1181", 2);
        QCOMPARE(r.value("TIPO_DATASHEET").toString(), QStringLiteral("P"));
        QCOMPARE(r.value("QTD_BOMBAS").toInt(), 0);
        QCOMPARE(r.value("VALOR_UNITARIO").toDouble(), 800.0);
        QCOMPARE(r.value("VALOR_UNIT_LIN_PROPOSTA").toDouble(), 800.0);
        QCOMPARE(r.value("LINHA_VINCULO").toString(), QStringLiteral("1"));

        // Item 3, an alternative to item 1.
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("3"));
        f.rgTipo_Linha_Proposta->botao(1)->click();
        QVERIFY(f.eLinha_Ref_Altern->isEnabled());
        teste::escolhe(f.cbModelo, QStringLiteral("TMV"));
        teste::escolhe(f.cbTamanho, QStringLiteral("150-315"));
        digita(f.eQtd_Bombas, QStringLiteral("2"));
        digita(f.eValor_Unit, QStringLiteral("3100,50"));
        f.btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Obrigatorio: Alternativa do Ítem")});
        QVERIFY(!linha("T1181", 3).value("LINHA_PROPOSTA").isValid());
        mensagens.clear();
        digita(f.eLinha_Ref_Altern, QStringLiteral("1"));
        f.btnGravar->click();
        r = linha("T1181", 3);
        QCOMPARE(r.value("TIPO_LINHA_PROPOSTA").toString(), QStringLiteral("A"));
        QCOMPARE(r.value("LINHA_REF_ALTERN").toInt(), 1);
        QCOMPARE(r.value("VALOR_UNITARIO").toDouble(), 6201.0);

        QCOMPARE(proposta("T1181", "VALOR_TOTAL_PROPOSTA").toDouble(), 10000.0);
        QCOMPARE(proposta("T1181", "VALOR_TOTAL_SOBRESSALENTES").toDouble(), 800.0);
        QCOMPARE(proposta("T1181", "VALOR_TOTAL_ALTERNATIVA").toDouble(), 6201.0);

        // Loaded again: quantity, total and the price of one pump.
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(f.eQtd_Bombas->text(), QStringLiteral("4"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("10000,00"));
        QCOMPARE(f.eValor_Unit->text(), QStringLiteral("2500,00"));
    }

    // A pump item of no pumps, and the other missing fields, are refused: nothing is written.
    void recusas_data() { teste::linhasBanco(); }
    void recusas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1182");
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        f.btnGravar->click();
        teste::escolhe(f.cbModelo, QStringLiteral("TMV"));
        f.btnGravar->click();
        teste::escolhe(f.cbTamanho, QStringLiteral("100-250"));
        f.btnGravar->click();
        digita(f.eQtd_Bombas, QStringLiteral("0"));
        f.btnGravar->click();
        digita(f.eValor_Unit, QStringLiteral("2500"));
        f.btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{QStringLiteral("Modelo obrigatório."), QStringLiteral("Tamanho obrigatório."),
                              QStringLiteral("Quantidade obrigatória."), QStringLiteral("Valor obrigatório."),
                              QStringLiteral("Um item de bombas precisa de uma quantidade de bombas maior que zero.")}));
        QCOMPARE(teste::conta(banco->db(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'T1182'"), 0);
    }

    // "VÁRIOS MODELOS" and "VÁRIOS TAMANHOS" show their free texts, saved with the item.
    void variosModelos_data() { teste::linhasBanco(); }
    void variosModelos()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1182");
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY(!f.eObs9->isVisible());
        teste::escolhe(f.cbModelo, propostas::kVariosModelos);
        QVERIFY(f.eObs9->isVisible());
        QVERIFY(f.lblObs9->isVisible());
        QVERIFY(!f.eObs10->isVisible());
        teste::escolhe(f.cbTamanho, propostas::kVariosTamanhos);
        QVERIFY(f.eObs10->isVisible());
        QCOMPARE(f.eObs9->maxLength(), 20);
        QCOMPARE(f.eObs10->maxLength(), 15);
        digita(f.eObs9, QStringLiteral("TMV / ZOQ"));
        digita(f.eObs10, QStringLiteral("100 a 315"));
        digita(f.eQtd_Bombas, QStringLiteral("2"));
        digita(f.eValor_Unit, QStringLiteral("1000"));
        f.btnGravar->click();
        const QSqlRecord r = linha("T1182", 1);
        QCOMPARE(r.value("MODELO").toString(), propostas::kVariosModelos);
        QCOMPARE(r.value("OBS9").toString(), QStringLiteral("TMV / ZOQ"));
        QCOMPARE(r.value("OBS10").toString(), QStringLiteral("100 a 315"));
        QCOMPARE(r.value("TIPO_DATASHEET").toString(), QStringLiteral("H"));
        // Another model hides and empties the text.
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(f.eObs9->text(), QStringLiteral("TMV / ZOQ"));
        teste::escolhe(f.cbModelo, QStringLiteral("TMV"));
        QVERIFY(!f.eObs9->isVisible());
        QCOMPARE(f.eObs9->text(), QString());
    }

    // A line typed elsewhere, loaded and saved without typing: its row stays as it was (duty point,
    // materials, free texts, date and a value with more decimals than the field shows).
    void linhaDeOutroEditorIntacta_data() { teste::linhasBanco(); }
    void linhaDeOutroEditorIntacta()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        db::exec(banco->db(),
                 "UPDATE LINHA_PROPOSTA SET VAZAO_NOMINAL = 90, ALTURA_MANOMETRICA_TOTAL = 68, NPSH_DISPONIVEL = 8, "
                 "COMB_MATLS = 'FF', OBS9 = ?, OBS10 = ?, DATA_LINHA = ?, VALOR_UNITARIO = 2774.575, "
                 "VALOR_UNIT_LIN_PROPOSTA = 2774.575, TIPO_LINHA_PROPOSTA = 'B', LINHA_REF_ALTERN = 0 "
                 "WHERE NUM_PROPOSTA = 'T1180' AND LINHA_PROPOSTA = 5",
                 {QStringLiteral("Bomba reserva do tanque TQ-2001"), QStringLiteral("Rotor aparado em 245,5 mm"),
                  QDate(2023, 2, 1)});
        auto inteira = [this] {
            const QSqlRecord r = linha("T1180", 5);
            QStringList c;
            for (int i = 0; i < r.count(); ++i)
                c << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString();
            return c;
        };
        const QStringList antes = inteira();
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1180");
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("5"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("2774,58"));
        f.btnGravar->click();
        QVERIFY2(mensagens.isEmpty(), qPrintable(teste::textosMensagens(mensagens).join('\n')));
        QCOMPARE(inteira(), antes);
    }

    // The delete asks first, naming the item; No changes nothing and keeps the item on the form; yes
    // removes the line from every line table and recomputes the totals.
    void exclui_data() { teste::linhasBanco(); }
    void exclui()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QSqlDatabase d = banco->db();
        db::exec(d, "UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 2, VALOR_UNIT_LIN_PROPOSTA = 100 WHERE NUM_PROPOSTA = 'T1180'");
        db::exec(d, "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) "
                    "VALUES ('T1180', '0', 5, 'H')");
        db::exec(d, "UPDATE PROPOSTA SET VALOR_TOTAL_PROPOSTA = 200 WHERE NUM_PROPOSTA = 'T1180'");
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1180");
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("5"));
        const QString pergunta = QStringLiteral("Confirma Exclusão do item 5 (TMV 150-315) da proposta T1180 revisão 0 ?");
        {
            QStringList perguntas;
            const ui::TratadorMensagem antes = ui::defineTratadorMensagem([&perguntas](ui::TipoMensagem, const QString& t) {
                perguntas << t;
                return false; // "Não"
            });
            f.btnExcluir->click();
            ui::defineTratadorMensagem(antes);
            QCOMPARE(perguntas, QStringList{pergunta});
        }
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'T1180'"), 1);
        QCOMPARE(f.cbModelo->currentText(), QStringLiteral("TMV"));
        QCOMPARE(f.cbTamanho->currentText(), QStringLiteral("150-315"));
        f.btnExcluir->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{pergunta});
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = 'T1180'"), 0);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = 'T1180'"), 0);
        QCOMPARE(proposta("T1180", "VALOR_TOTAL_PROPOSTA").toDouble(), 0.0);
        QVERIFY(f.cbModelo->currentIndex() < 0);
    }

    // The demo's proposal won in part (10 pumps for 100 000, 4 pumps and 30 000 won): item 1 set
    // to 2 pumps x 10 000, or deleted, would leave the lost part below zero. The form says the
    // status has to be updated first and the item and the proposal stay as they were, the typed
    // values still on the form; after the refused delete too, so that the item saves again as shown.
    void statusDesatualizado_data() { teste::linhasBanco(); }
    void statusDesatualizado()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QSqlDatabase d = banco->db();
        const QString numero =
            db::scalar(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'GP' AND NUM_SOLICITACAO_CLIENTE = 'US-0461'")
                .toString();
        QVERIFY(!numero.isEmpty());
        const QByteArray n = numero.toLatin1();
        auto inteira = [&] {
            QStringList c;
            for (const char* t : {"PROPOSTA", "LINHA_PROPOSTA"}) {
                QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t)),
                                       {numero});
                while (q.next())
                    for (int i = 0; i < q.record().count(); ++i)
                        c << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
            }
            return c;
        };
        const QStringList antes = inteira();
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, n.constData());
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(f.eQtd_Bombas->text(), QStringLiteral("10"));
        digita(f.eQtd_Bombas, QStringLiteral("2"));
        digita(f.eValor_Unit, QStringLiteral("10000"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("20000,00"));
        f.btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("A proposta %1 revisão 0 ficaria com o valor perdido abaixo de zero "
                                            "(-10000,00): atualize primeiro o status da proposta (Atualização do "
                                            "Status) e grave de novo.")
                                 .arg(numero)});
        QCOMPARE(inteira(), antes);
        QCOMPARE(f.eQtd_Bombas->text(), QStringLiteral("2"));
        QCOMPARE(f.eValor_Tot->text(), QStringLiteral("20000,00"));

        mensagens.clear();
        teste::escolhe(f.cbLinha_Proposta, QStringLiteral("1"));
        const QString modelo = f.cbModelo->currentText(), tamanho = f.cbTamanho->currentText();
        QVERIFY(!modelo.isEmpty() && !tamanho.isEmpty());
        f.btnExcluir->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 (QStringList{QStringLiteral("Confirma Exclusão do item 1 (%1 %2) da proposta %3 revisão 0 ?")
                                  .arg(modelo, tamanho, numero),
                              QStringLiteral("A proposta %1 revisão 0 ficaria com o valor perdido abaixo de zero "
                                             "(-30000,00): atualize primeiro o status da proposta (Atualização do "
                                             "Status) e grave de novo.")
                                  .arg(numero)}));
        QCOMPARE(inteira(), antes);
        QCOMPARE(f.cbModelo->currentText(), modelo);
        QCOMPARE(f.cbTamanho->currentText(), tamanho);
        QCOMPARE(f.eQtd_Bombas->text(), QStringLiteral("10"));
        mensagens.clear();
        f.btnGravar->click(); // the item as stored: nothing to say, nothing changes
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(inteira(), antes);
    }

    // "Imprimir FAP": Cancel prints and changes nothing; a printed sheet issues the proposal
    // (today's date, "RE" -> "EM"); a version without lines prints nothing and says why.
    void imprimeFap_data() { teste::linhasBanco(); }
    void imprimeFap()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const QString pdf = pasta.filePath(QString::fromStdString(backend) + QStringLiteral("-fap.pdf"));
        TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        escolheProposta(f, "T1180");

        int dialogos = 0;
        QFile::remove(pdf);
        teste::imprimeEmPdf(pdf, false, &dialogos);
        f.btnImprimir->click();
        QCOMPARE(dialogos, 1);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(proposta("T1180", "STATUS"), QStringLiteral("RE"));
        QCOMPARE(proposta("T1180", "DATA_PROPOSTA"), kDataAntiga);
        QCOMPARE(sessao().Num_Proposta_Atual, QStringLiteral("T1180"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QStringLiteral("0"));
        QCOMPARE(int(sessao().Idioma_Impressao), 0);

        dialogos = 0;
        teste::imprimeEmPdf(pdf, true, &dialogos);
        f.btnImprimir->click();
        QCOMPARE(dialogos, 1);
        QCOMPARE(teste::paginasPdf(pdf), 1);
        teste::capturaPdf(pdf, QStringLiteral("cad_fap_fap"), 60);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("FAP enviada à impressora.")});
        QCOMPARE(proposta("T1180", "STATUS"), QStringLiteral("EM"));
        QCOMPARE(proposta("T1180", "DATA_PROPOSTA"), relogio::hoje().toString(Qt::ISODate));

        // No line: nothing printed, the reason told, nothing changed.
        mensagens.clear();
        QFile::remove(pdf);
        escolheProposta(f, "T1182");
        f.btnImprimir->click();
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{QStringLiteral("A FAP não foi impressa: a proposta T1182 revisão 0 não tem itens.")});
        QCOMPARE(proposta("T1182", "STATUS"), QStringLiteral("RE"));
        QCOMPARE(proposta("T1182", "DATA_PROPOSTA"), kDataAntiga);
    }
};

QTEST_MAIN(TstCadFap)
#include "tst_cad_fap.moc"
