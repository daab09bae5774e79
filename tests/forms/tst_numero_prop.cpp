// The proposal-number picker: the list by role (every status), the version of the chosen number,
// the items 1 to the announced number of items, the values written into the session, "&OK" that
// keeps what was written, the current proposal and line shown again.
#include "db/Sql.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Motivo.h"
#include "vendas/NumeroProp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace vortiga;
using vendas::TfNumero_Prop;

class TstNumeroProp : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // T1030 (registered, 3 items and 2 spare items announced, one line), T1031 (lost, another
    // division's), T1032 versions 0 and 1.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::inserePropostas(d, {{"T1030", "0", "RE", "101", "1011"}, {"T1031", "0", "PE", "111", "1111"},
                                   {"T1032", "0", "RE", "102", "1012"}, {"T1032", "1", "RE", "102", "1012"}});
        db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 5 WHERE NUM_PROPOSTA = 'T1030'");
        db::exec(d, "UPDATE PROPOSTA SET QUANTIDADE_ITENS = 2 WHERE NUM_PROPOSTA = 'T1032'");
        teste::insereLinhas(d, QStringLiteral("T1030"), QStringLiteral("TMV"), {{"0", 1, "H", "F"}});
    }

    static QStringList minhas(const TfNumero_Prop& f)
    {
        return teste::itens(f.cbNum_Proposta).filter(QRegularExpression(QStringLiteral("^T103")));
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }
    void cleanup() { banco.reset(); }

    void escolheNumeroEItem_data() { teste::linhasBanco(); }
    void escolheNumeroEItem()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        QWidget principal;
        principal.setEnabled(false);
        auto* f = new TfNumero_Prop(&principal);
        f->show();
        QCOMPARE(f->windowTitle(), QStringLiteral("Número da Proposta"));
        QCOMPARE(minhas(*f), (QStringList{QStringLiteral("T1030 / 0"), QStringLiteral("T1031 / 0"),
                                          QStringLiteral("T1032 / 1"), QStringLiteral("T1032 / 0")}));
        QVERIFY(f->eVersao_Proposta->text().isEmpty());
        QVERIFY(!f->eVersao_Proposta->isEnabled());
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T1030 / 0"));
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("0"));
        // 3 items and 2 spare items: 1 to 5, whatever lines exist.
        QCOMPARE(teste::itens(f->cbLinha_Proposta),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5")}));
        teste::escolhe(f->cbLinha_Proposta, QStringLiteral("4"));
        QCOMPARE(sessao().Num_Proposta_Atual, QStringLiteral("T1030"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QStringLiteral("0"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("4"));

        // Another number chosen, no line: OK keeps the earlier line.
        teste::escolhe(f->cbNum_Proposta, QStringLiteral("T1032 / 1"));
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("1"));
        QCOMPARE(teste::itens(f->cbLinha_Proposta), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        f->btnOK->click();
        QVERIFY(principal.isEnabled());
        QVERIFY(!f->isVisible());
        QCOMPARE(sessao().Num_Proposta_Atual, QStringLiteral("T1032"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QStringLiteral("1"));
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("4"));

        // Shown again: the current proposal and line chosen.
        f->show();
        QCOMPARE(f->cbNum_Proposta->currentText(), QStringLiteral("T1032 / 1"));
        QCOMPARE(f->cbLinha_Proposta->currentText(), QString()); // line 4 is not an item of T1032
        delete f;
    }

    // OK with nothing chosen changes nothing.
    void okSemEscolha_data() { teste::linhasBanco(); }
    void okSemEscolha()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        TfNumero_Prop f;
        f.show();
        f.btnOK->click();
        QCOMPARE(sessao().Num_Proposta_Atual, QString());
        QCOMPARE(sessao().Versao_Proposta_Atual, QString());
        QCOMPARE(sessao().Linha_Proposta_Atual, QString());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // Lists by role: "C" his division's proposals, "O" his own, "S" none.
    void listasPorCargo_data() { teste::linhasBanco(); }
    void listasPorCargo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const struct {
            propostas::Autor autor;
            QStringList lista;
        } casos[] = {
            {{QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")}, {QStringLiteral("T1030 / 0")}},
            {{QStringLiteral("jorge"), QStringLiteral("G"), QStringLiteral("11")}, {QStringLiteral("T1031 / 0")}},
            {{QStringLiteral("helena"), QStringLiteral("O"), QStringLiteral("1012")},
             {QStringLiteral("T1032 / 1"), QStringLiteral("T1032 / 0")}},
            {{QStringLiteral("sara"), QStringLiteral("S"), QStringLiteral("1")}, {}},
        };
        for (const auto& c : casos) {
            teste::entraComo(c.autor);
            TfNumero_Prop f;
            f.show();
            QCOMPARE(minhas(f), c.lista);
            if (c.autor.cargo == QLatin1String("S"))
                QCOMPARE(f.cbNum_Proposta->count(), 0);
        }
    }

    // An empty list says why: the role reaches no proposal ("consulta", role S), or the user's code
    // reaches none; a list with proposals says nothing.
    void listaVaziaDizPorQue_data() { teste::linhasBanco(); }
    void listaVaziaDizPorQue()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const struct {
            propostas::Autor autor;
            QString motivo;
        } casos[] = {
            {{QStringLiteral("consulta"), QStringLiteral("S"), QString()},
             QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.")},
            {{QStringLiteral("nadia"), QStringLiteral("G"), QStringLiteral("9")},
             QStringLiteral("Nenhuma proposta está ao alcance do seu código de usuário.")},
            {{QStringLiteral("otavio"), QStringLiteral("C"), QStringLiteral("101")}, QString()},
        };
        for (const auto& c : casos) {
            teste::entraComo(c.autor);
            TfNumero_Prop f;
            f.show();
            QCOMPARE(f.cbNum_Proposta->count() == 0, !c.motivo.isEmpty());
            QCOMPARE(teste::motivoMostrado(f.cbNum_Proposta), c.motivo);
            QCOMPARE(f.cbNum_Proposta->toolTip(), c.motivo);
        }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }
};

QTEST_MAIN(TstNumeroProp)
#include "tst_numero_prop.moc"
