// The manual proposal header "Proposta Manual Simplificada": the proposals of the user's role by
// status, a proposal's version, client, reference, unit standard and items; a stored item opens its
// editor at once with the item's key data; a new item waits for model (quantity 1) and size; a save
// or a delete in the editor is seen by the next opening; items no manual editor takes, and models
// not offered or without an editor, are said so; captions in three languages; the main window is
// disabled while the header is open.
#include "db/Sql.h"
#include "manual/PropSimples.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vortiga;
using manual::CabecalhoLinha;
using manual::SaidaEditor;
using manual::TfPropSimples;

using teste::escolhe;
using teste::itens;

namespace {

const QString kNum = QStringLiteral("T850");
const QString kRecusa = QStringLiteral("Usar Proposta Automatica ou Manual para este item.");

void insereLinha(const QSqlDatabase& d, int linha, const char* familia, const char* modelo, const char* tipoLinha,
                 int referencia, const char* tag, int bombas, const char* tamanho)
{
    db::exec(d,
             "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
             "TIPO_LINHA_PROPOSTA, LINHA_REF_ALTERN, TAG, QTD_BOMBAS, MODELO, TAMANHO) "
             "VALUES (?, '0', ?, ?, 'S', ?, ?, ?, ?, ?, ?)",
             {kNum, linha, QString::fromUtf8(familia), QString::fromUtf8(tipoLinha), referencia, QString::fromUtf8(tag),
              bombas, QString::fromUtf8(modelo), QString::fromUtf8(tamanho)});
}

} // namespace

class TstPropSimples : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QWidget principal;

    // What the editor received, and how it answers.
    QList<CabecalhoLinha> recebidos;
    QList<bool> referenciaHabilitada;
    SaidaEditor saida = SaidaEditor::Fechado;
    std::function<void(const CabecalhoLinha&)> noEditor;

    // Series "TST-H" (horizontal, offered, two sizes), "TST-V" (vertical, offered: no editor) and
    // "TST-N" (horizontal, not offered). T850 version 0, registered, six items: 1 a basic H line,
    // 2 its alternative, 3 a vertical line, 4 a line of the series not offered, 5 and 6 new;
    // T851 issued.
    void abreBanco(const std::string& backend)
    {
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        for (const char* m : {"TST-H S H", "TST-V S V", "TST-N N H"}) {
            const QStringList p = QString::fromUtf8(m).split(QLatin1Char(' '));
            db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, SELECAO_SIMPLIFICADA, TIPO_DATASHEET) VALUES (?, ?, ?)",
                     {p[0], p[1], p[2]});
        }
        for (const char* t : {"80-200", "65-200"})
            db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES ('TST-H', ?)", {QString::fromUtf8(t)});
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES ('TST-V', '100-300')");
        db::exec(d, "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO) VALUES ('TST-N', '50-125')");
        teste::PropostaDeTeste p;
        p.numero = kNum;
        p.itens = 6;
        p.insere(d);
        db::exec(d, "UPDATE PROPOSTA SET NUM_SOLICITACAO_CLIENTE = 'RFQ-850' WHERE NUM_PROPOSTA = ?", {kNum});
        p.numero = QStringLiteral("T851");
        p.status = QStringLiteral("EM");
        p.insere(d);
        insereLinha(d, 1, "H", "TST-H", "B", 0, "B-1", 2, "65-200");
        insereLinha(d, 2, "H", "TST-H", "A", 1, "B-1R", 3, "80-200");
        insereLinha(d, 3, "V", "WQB-VERT", "B", 0, "V-3", 1, "");
        insereLinha(d, 4, "H", "TST-N", "B", 0, "N-4", 1, "50-125");
    }

    std::unique_ptr<TfPropSimples> formNaProposta()
    {
        auto f = std::make_unique<TfPropSimples>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        escolhe(f->cbNum_Proposta, kNum);
        return f;
    }

    int contaLinha(int linha) const
    {
        return teste::conta(banco->db(),
                            "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                            "LINHA_PROPOSTA = ?",
                            {kNum, linha});
    }

    static void itemVazio(TfPropSimples& f)
    {
        QCOMPARE(f.eTag->text(), QString());
        QCOMPARE(f.eQtd_Bombas->text(), QString());
        QCOMPARE(f.eLinha_Ref_Altern->text(), QStringLiteral("0"));
        // Cleared, the item is a basic one: an alternative's reference is not left as "0".
        QCOMPARE(f.rgTipo_Linha_Proposta->itemIndex(), 0);
        QVERIFY(!f.eLinha_Ref_Altern->isEnabled());
        QCOMPARE(f.cbModelo->currentIndex(), -1);
        QCOMPARE(f.cbTamanho->currentIndex(), -1);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        recebidos.clear();
        referenciaHabilitada.clear();
        saida = SaidaEditor::Fechado;
        noEditor = nullptr;
        manual::defineAbridorEditor([this](QWidget* pai, const CabecalhoLinha& cab) {
            recebidos << cab;
            if (auto* f = qobject_cast<TfPropSimples*>(pai))
                referenciaHabilitada << f->eLinha_Ref_Altern->isEnabled();
            if (noEditor)
                noEditor(cab);
            return saida;
        });
    }

    void cleanup()
    {
        manual::defineAbridorEditor(nullptr);
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    void propostaEItens_data() { teste::linhasBanco(); }
    void propostaEItens()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        TfPropSimples f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Proposta Manual Simplificada"));
        QCOMPARE(f.rgStatProp->itemIndex(), 0);
        QCOMPARE(f.rgTipo_Linha_Proposta->itemIndex(), 0);
        QVERIFY(!f.eLinha_Ref_Altern->isEnabled());
        QVERIFY(!f.eVersao_Proposta->isEnabled() && !f.eStatus->isEnabled() && !f.eNome_Fantasia->isEnabled() &&
                !f.eNum_Solicitacao_Cliente->isEnabled());
        QCOMPARE(f.eTag->maxLength(), 15);
        QCOMPARE(f.lblPadrao_Unitario->text(), QStringLiteral("?"));
        // "Em aberto": the issued T851 is not listed; "Todas": it is.
        QVERIFY(itens(f.cbNum_Proposta).contains(kNum));
        QVERIFY(!itens(f.cbNum_Proposta).contains(QStringLiteral("T851")));
        QCOMPARE(f.cbNum_Proposta->currentIndex(), -1);
        f.rgStatProp->setItemIndex(1);
        QVERIFY(itens(f.cbNum_Proposta).contains(QStringLiteral("T851")));
        f.rgStatProp->setItemIndex(0);

        escolhe(f.cbNum_Proposta, kNum);
        QCOMPARE(f.eVersao_Proposta->text(), QStringLiteral("0"));
        QCOMPARE(f.eStatus->text(), QStringLiteral("RE"));
        QCOMPARE(f.eNome_Fantasia->text(), QStringLiteral("Águas do Norte"));
        QCOMPARE(f.eNum_Solicitacao_Cliente->text(), QStringLiteral("RFQ-850"));
        QCOMPARE(f.lblPadrao_Unitario->text(), QStringLiteral("SI"));
        QCOMPARE(itens(f.cbLinha_Proposta), QStringList({"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(f.cbLinha_Proposta->currentIndex(), -1);
        QCOMPARE(sessao().Num_Proposta_Atual, kNum);
        QVERIFY(recebidos.isEmpty());

        // Every caption with a shortcut is the buddy of its field.
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text().contains(QLatin1Char('&')))
                QVERIFY2(l->buddy(), qPrintable(l->objectName()));

        // Changing the status choice clears the proposal.
        f.rgStatProp->setItemIndex(1);
        QCOMPARE(f.eVersao_Proposta->text(), QString());
        QCOMPARE(f.cbLinha_Proposta->count(), 0);
        QCOMPARE(f.lblPadrao_Unitario->text(), QStringLiteral("?"));
        QVERIFY(mensagens.isEmpty());
    }

    void semAcesso_data() { teste::linhasBanco(); }
    void semAcesso()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        // The coordinator of T850 is "1": coordinator 55 sees nothing of it, coordinator 1 does.
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("55")});
        {
            TfPropSimples f;
            f.setAttribute(Qt::WA_DeleteOnClose, false);
            f.show();
            QVERIFY(!itens(f.cbNum_Proposta).contains(kNum));
        }
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("1")});
        auto f = formNaProposta();
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("0"));
        // The right is checked again when an item is picked: a role that no longer reaches it is refused.
        teste::entraComo({QStringLiteral("Vortiga"), QStringLiteral("C"), QStringLiteral("55")});
        escolhe(f->cbLinha_Proposta, QStringLiteral("1"));
        QVERIFY(recebidos.isEmpty());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.contains(kNum), qPrintable(mensagens[0].second));
    }

    void itemGravadoAbreEditor_data() { teste::linhasBanco(); }
    void itemGravadoAbreEditor()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        escolhe(f->cbLinha_Proposta, QStringLiteral("1"));
        QCOMPARE(recebidos.size(), 1);
        const CabecalhoLinha c = recebidos[0];
        QCOMPARE(c.numero, kNum);
        QCOMPARE(c.versao, QStringLiteral("0"));
        QCOMPARE(c.linha, 1);
        QCOMPARE(c.tag, QStringLiteral("B-1"));
        QCOMPARE(c.qtdBombas, QStringLiteral("2"));
        QCOMPARE(c.modelo, QStringLiteral("TST-H"));
        QCOMPARE(c.tamanho, QStringLiteral("65-200"));
        QVERIFY(!c.alternativa);
        QCOMPARE(c.refAltern, QStringLiteral("0"));
        QCOMPARE(c.padraoUnitario, QStringLiteral("SI"));
        QCOMPARE(c.tipoDatasheet, QStringLiteral("H"));
        QCOMPARE(c.letraEditor, QChar(QLatin1Char('H')));
        QVERIFY(c.linhaExiste);
        QCOMPARE(sessao().Linha_Proposta_Atual, QStringLiteral("1"));
        // After the editor the item fields are cleared; proposal and item stay.
        itemVazio(*f);
        QCOMPARE(f->cbLinha_Proposta->currentText(), QStringLiteral("1"));
        QCOMPARE(f->eVersao_Proposta->text(), QStringLiteral("0"));

        // The alternative: "Alternativa", its reference enabled and kept.
        escolhe(f->cbLinha_Proposta, QStringLiteral("2"));
        QCOMPARE(recebidos.size(), 2);
        QVERIFY(recebidos[1].alternativa);
        QCOMPARE(recebidos[1].refAltern, QStringLiteral("1"));
        QCOMPARE(recebidos[1].tag, QStringLiteral("B-1R"));
        QCOMPARE(recebidos[1].tamanho, QStringLiteral("80-200"));
        QVERIFY(referenciaHabilitada[1]);
        // Left, the editor leaves the item cleared: never "Alternativa" with the reference "0".
        itemVazio(*f);

        // A click on the caption "Modelo" loads the item again and reopens its editor.
        QTest::mouseClick(f->lblModelo, Qt::LeftButton);
        QCOMPARE(recebidos.size(), 3);
        QCOMPARE(recebidos[2].linha, 2);
        QVERIFY(recebidos[2].alternativa);
        // "Básica" resets and disables the reference.
        f->rgTipo_Linha_Proposta->setItemIndex(0);
        QCOMPARE(f->eLinha_Ref_Altern->text(), QStringLiteral("0"));
        QVERIFY(!f->eLinha_Ref_Altern->isEnabled());
        QVERIFY(mensagens.isEmpty());
    }

    void itemNovo_data() { teste::linhasBanco(); }
    void itemNovo()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        escolhe(f->cbLinha_Proposta, QStringLiteral("5"));
        QVERIFY(recebidos.isEmpty());
        QVERIFY(!f->itemExiste());
        itemVazio(*f);
        QVERIFY(itens(f->cbModelo).contains(QStringLiteral("TST-H")));
        QVERIFY(itens(f->cbModelo).contains(QStringLiteral("TST-V")));
        QVERIFY(!itens(f->cbModelo).contains(QStringLiteral("TST-N")));
        QCOMPARE(f->cbTamanho->count(), 0);

        f->eTag->setText(QStringLiteral("P-5"));
        f->rgTipo_Linha_Proposta->setItemIndex(1);
        QVERIFY(f->eLinha_Ref_Altern->isEnabled());
        f->eLinha_Ref_Altern->setText(QStringLiteral("1"));
        escolhe(f->cbModelo, QStringLiteral("TST-H"));
        QCOMPARE(f->eQtd_Bombas->text(), QStringLiteral("1"));
        QCOMPARE(itens(f->cbTamanho), QStringList({"65-200", "80-200"}));
        QVERIFY(recebidos.isEmpty());

        // The size opens the editor; the editor saves the line.
        saida = SaidaEditor::Gravado;
        noEditor = [this](const CabecalhoLinha& cab) {
            insereLinha(banco->db(), cab.linha, "H", "TST-H", "A", 1, "P-5", 1, "80-200");
        };
        escolhe(f->cbTamanho, QStringLiteral("80-200"));
        QCOMPARE(recebidos.size(), 1);
        const CabecalhoLinha c = recebidos[0];
        QCOMPARE(c.linha, 5);
        QCOMPARE(c.tag, QStringLiteral("P-5"));
        QCOMPARE(c.qtdBombas, QStringLiteral("1"));
        QCOMPARE(c.modelo, QStringLiteral("TST-H"));
        QCOMPARE(c.tamanho, QStringLiteral("80-200"));
        QVERIFY(c.alternativa);
        QCOMPARE(c.refAltern, QStringLiteral("1"));
        QCOMPARE(c.letraEditor, QChar(QLatin1Char('H')));
        QVERIFY(!c.linhaExiste);
        itemVazio(*f);
        QCOMPARE(f->cbLinha_Proposta->currentText(), QStringLiteral("5"));
        // The saved item now exists: the next opening says so.
        QVERIFY(f->itemExiste());
        escolhe(f->cbModelo, QStringLiteral("TST-H"));
        saida = SaidaEditor::Excluido;
        noEditor = [this](const CabecalhoLinha& cab) {
            db::exec(banco->db(),
                     "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {cab.numero, cab.versao, cab.linha});
        };
        escolhe(f->cbTamanho, QStringLiteral("65-200"));
        QCOMPARE(recebidos.size(), 2);
        QVERIFY(recebidos[1].linhaExiste);
        QCOMPARE(contaLinha(5), 0);
        // Deleted: new again, and still offered.
        QVERIFY(!f->itemExiste());
        QVERIFY(itens(f->cbLinha_Proposta).contains(QStringLiteral("5")));
        QVERIFY(mensagens.isEmpty());
    }

    void itensRecusados_data() { teste::linhasBanco(); }
    void itensRecusados()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        auto f = formNaProposta();
        // A vertical line: refused, nothing opened, the fields as they were.
        f->eTag->setText(QStringLiteral("antes"));
        escolhe(f->cbLinha_Proposta, QStringLiteral("3"));
        QVERIFY(recebidos.isEmpty());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QCOMPARE(mensagens[0].second, kRecusa);
        QCOMPARE(f->eTag->text(), QStringLiteral("antes"));

        // A stored line whose series is not offered: said so, nothing opened, the item cleared.
        mensagens.clear();
        escolhe(f->cbLinha_Proposta, QStringLiteral("4"));
        QVERIFY(recebidos.isEmpty());
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\"TST-N\"")), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("proposta manual")), qPrintable(mensagens[0].second));
        itemVazio(*f);

        // A new item of an offered series without an editor: said so when the size is picked.
        mensagens.clear();
        escolhe(f->cbLinha_Proposta, QStringLiteral("6"));
        escolhe(f->cbModelo, QStringLiteral("TST-V"));
        escolhe(f->cbTamanho, QStringLiteral("100-300"));
        QVERIFY(recebidos.isEmpty());
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\"TST-V\" (tipo \"V\")")), qPrintable(mensagens[0].second));
        itemVazio(*f);
    }

    void tresIdiomasETela_data() { teste::linhasBanco(); }
    void tresIdiomasETela()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        abreBanco(backend);
        const teste::Tela1366 tela;
        manual::abrePropSimples(&principal);
        QVERIFY(!principal.isEnabled());
        QPointer<TfPropSimples> f;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TfPropSimples*>(w); p && p->isVisible())
                f = p;
        QVERIFY(f);
        QVERIFY(f->isMaximized());
        escolhe(f->cbNum_Proposta, kNum);
        escolhe(f->cbLinha_Proposta, QStringLiteral("5"));
        escolhe(f->cbModelo, QStringLiteral("TST-H"));
        const QString fora = teste::foraDaTela(f, QStringLiteral("prop_simples_pt_") + QString::fromStdString(backend));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));

        const teste::Dicionario dic = teste::dicionario(banco->db());
        QStringList semLinha;
        for (int idioma : {1, 2}) {
            sessao().Idioma_Sistema = quint8(idioma);
            const QStringList erradas =
                teste::legendasErradas({f.data()}, dic, idioma, semLinha, {QStringLiteral("lblPadrao_Unitario")});
            QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QLatin1Char('\n'))));
        }
        QVERIFY2(semLinha.isEmpty(), qPrintable(semLinha.join(QLatin1Char('\n'))));
        QCOMPARE(f->windowTitle(), QStringLiteral("Simplified Manual Proposal"));
        QCOMPARE(f->lblPadrao_Unitario->text(), QStringLiteral("SI"));
        const QString foraEn = teste::foraDaTela(f, QStringLiteral("prop_simples_en_") + QString::fromStdString(backend));
        QVERIFY2(foraEn.isEmpty(), qPrintable(foraEn));
        sessao().Idioma_Sistema = 0;

        f->btnSair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(principal.isEnabled());
        QVERIFY(mensagens.isEmpty());
    }
};

QTEST_MAIN(TstPropSimples)
#include "tst_prop_simples.moc"
