// Every proposal list of the scope pages, of the price sheet, of the sales forms (revision, copy,
// status update), of the fax-proposal form and of the horizontal data sheet says why it is empty:
// the role reaches no proposal ("consulta", role S), the user's code reaches none, the one proposal
// a narrowed list was opened on is out of reach, or the list waits for another choice (the copy's
// origin, the status update's division) or that choice offers none; a list with proposals says
// nothing. The reason is the list's placeholder text and tip, and no dialog is shown for it. The
// commands of those forms that need a proposal say the same reason when the list is empty, and so
// does every management report to a role that reaches no proposal, before anything else.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetHoriz1.h"
#include "db/Sql.h"
#include "documents/ImprimePropSimples.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
#include "reports/FormRelatorio.h"
#include "scope/AbrePrecos.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesPolpa1.h"
#include "scope/AcesSubm1.h"
#include "scope/AcesSubmersa1.h"
#include "scope/AcesVert2.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"
#include "vendas/Atualiza.h"
#include "vendas/CopiaProp.h"
#include "vendas/Revisao.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace vortiga;
using namespace vortiga::escopo;

namespace {

const QString kCargo = QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
const QString kCodigo = QStringLiteral("Nenhuma proposta está ao alcance do seu código de usuário.");

const propostas::Autor kConsulta{QStringLiteral("consulta"), QStringLiteral("S"), QString()};
const propostas::Autor kSemAlcance{QStringLiteral("nadia"), QStringLiteral("G"), QStringLiteral("9")};
const propostas::Autor kAdmin{QStringLiteral("admin"), QStringLiteral("A"), QString()};

template <class Pagina>
Pagina* pagina(Conjunto familia)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(familia);
    if (!c)
        return nullptr;
    for (QWidget* w : {c->pagina1.data(), c->pagina2.data()})
        if (auto* p = qobject_cast<Pagina*>(w))
            return p;
    return nullptr;
}

// A list of proposals as a user opens it: its form opened, the combo box returned (nullptr when
// the form did not open).
struct Lista {
    const char* nome;
    std::function<QComboBox*()> abre;
};

const Lista kListas[] = {
    {"horizontal",
     [] {
         abreHorizontal(nullptr);
         auto* p = pagina<TfAcesHoriz1>(Conjunto::Horizontal);
         return p ? p->cbNum_Proposta : nullptr;
     }},
    {"vertical",
     [] {
         abreVertical(nullptr);
         auto* p = pagina<TfAcesVert2>(Conjunto::Vertical);
         return p ? p->cbNum_Proposta : nullptr;
     }},
    {"submersivel",
     [] {
         abreSubmersivel(nullptr);
         auto* p = pagina<TfAcesSubm1>(Conjunto::Submersivel);
         return p ? p->DBLookupComboBox1 : nullptr;
     }},
    {"submersa",
     [] {
         abreSubmersa(nullptr);
         auto* p = pagina<TfAcesSubmersa1>(Conjunto::Submersa);
         return p ? p->DBLookupComboBox1 : nullptr;
     }},
    {"polpa",
     [] {
         abrePolpa(nullptr);
         auto* p = pagina<TfAcesPolpa1>(Conjunto::Polpa);
         return p ? p->dblcbNum_Proposta : nullptr;
     }},
    {"precos",
     [] {
         QWidget* f = abrePrecos();
         return f ? f->findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")) : nullptr;
     }},
};

// The placeholder text a combo box shows when nothing is chosen (that of its edit when it has one).
QString textoVazio(const QComboBox* c)
{
    return c->lineEdit() ? c->lineEdit()->placeholderText() : c->placeholderText();
}

// A management report form as the menu opens it, and what "&Imprimir" says to the administrator
// with nothing filled in (the form's first required input).
struct Relatorio {
    const char* nome;
    void (*abre)(QWidget*);
    QString admin;
};

const QString kIndiqueDivisao = QStringLiteral("Indique uma Divisão de Vendas.");
const QString kIndiqueSegmento = QStringLiteral("Indique um Segmento de Mercado.");

const Relatorio kRelatorios[] = {
    {"TfRAPI", relatorios::abreRapI, kIndiqueDivisao},
    {"TfRAPD", relatorios::abreRapD, kIndiqueDivisao},
    {"TfRAPM", relatorios::abreRapM, QStringLiteral("Indique um prefixo inicial.")},
    {"TfRAPS", relatorios::abreRapS, kIndiqueSegmento},
    {"TfAEPD", relatorios::abreAepD, kIndiqueDivisao},
    {"TfAEPI", relatorios::abreAepI, kIndiqueDivisao},
    {"TfAPVPD", relatorios::abreApvpD, kIndiqueDivisao},
    {"TfAPVPS", relatorios::abreApvpS, kIndiqueSegmento},
    {"TFAPVPI", relatorios::abreApvpI, kIndiqueDivisao},
    {"TfAPVI", relatorios::abreApvi, kIndiqueDivisao},
};

const QString kCargoRelatorio = QStringLiteral("O seu cargo não dá acesso a propostas: o relatório não mostra nenhuma.");

const QString kOrigem = QStringLiteral("Escolha primeiro a proposta de origem.");
const QString kDivisao = QStringLiteral("Escolha primeiro a divisão de vendas.");
const QString kEmitidaSE =
    QStringLiteral("Nenhuma proposta emitida (status \"EM\") da divisão SE está ao alcance do seu cargo.");

// The windows a list test opened, deleted by fecha().
QList<QPointer<QWidget>> abertas;

template <class Form>
Form* abreForm()
{
    auto* f = new Form(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    abertas << f;
    f->show();
    return f;
}

// A list of the sales office, of the fax-proposal form or of the data sheet, as a user opens it,
// with the reason it gives to "consulta", to a code that reaches nothing and to the administrator
// (empty: the list has proposals).
struct ListaVendas {
    const char* nome;
    std::function<QComboBox*()> abre;
    QString consulta, semAlcance, admin;
};

const ListaVendas kListasVendas[] = {
    {"revisao", [] { return abreForm<vendas::TfRevisao>()->cbNum_Proposta; }, kCargo, kCodigo, QString()},
    {"copia-origem", [] { return abreForm<vendas::TfCopiaProp>()->cbNum_Proposta_Orig; }, kCargo, kCodigo, QString()},
    {"copia-destino", [] { return abreForm<vendas::TfCopiaProp>()->cbNum_Proposta_Dest; }, kCargo, kOrigem, kOrigem},
    {"atualiza", [] { return abreForm<vendas::TfAtualiza>()->cbNum_Proposta; }, kCargo, kDivisao, kDivisao},
    {"atualiza-divisao",
     [] {
         auto* f = abreForm<vendas::TfAtualiza>();
         f->cbDiv_Vendas->setEditText(QStringLiteral("SE"));
         return f->cbNum_Proposta;
     },
     kCargo, kEmitidaSE, QString()},
    {"proposta-fax", [] { return abreForm<documentos::TfImprimePropSimples>()->cbNum_Proposta; }, kCargo, kCodigo,
     QString()},
    {"folha-horizontal",
     [] {
         folhas::abreFolhas(folhas::Familia::Horizontal, nullptr);
         folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(folhas::Familia::Horizontal);
         auto* p = c ? qobject_cast<folhas::TfDataSheetHoriz1*>(c->pagina(0)) : nullptr;
         return p ? p->cbNum_Proposta : nullptr;
     },
     kCargo, kCodigo, QString()},
};

} // namespace

class TstListasVazias : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // Closes the price sheet left open, every scope set, the data sheet and the forms a test opened.
    static void fecha()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfPrecos*>(w))
                w->close();
        teste::liberaEscopo();
        if (folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(folhas::Familia::Horizontal))
            c->liberaTodos();
        for (const QPointer<QWidget>& w : std::as_const(abertas))
            if (w) {
                w->close();
                delete w.data();
            }
        abertas.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { teste::iniciaFormas(mensagens); }
    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }
    void cleanup()
    {
        fecha();
        banco.reset();
    }

    void listaDizPorQueEstaVazia_data() { teste::linhasBanco(); }
    void listaDizPorQueEstaVazia()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const struct {
            propostas::Autor autor;
            QString motivo; // empty: the list has proposals
        } casos[] = {
            {kConsulta, kCargo},
            {kSemAlcance, kCodigo},
            {kAdmin, QString()},
        };
        for (const Lista& l : kListas)
            for (const auto& c : casos) {
                const QByteArray onde = QByteArray(l.nome) + " / " + c.autor.login.toUtf8();
                teste::entraComo(c.autor);
                QComboBox* lista = l.abre();
                QVERIFY2(lista, onde.constData());
                QVERIFY2((lista->count() == 0) == !c.motivo.isEmpty(), onde.constData());
                QVERIFY2(lista->currentIndex() < 0, onde.constData());
                QCOMPARE(textoVazio(lista), c.motivo);
                QCOMPARE(lista->toolTip(), c.motivo);
                fecha();
            }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    void listaDeVendasDizPorQueEstaVazia_data() { teste::linhasBanco(); }
    void listaDeVendasDizPorQueEstaVazia()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        for (const ListaVendas& l : kListasVendas)
            for (const auto& [autor, motivo] : {std::pair{kConsulta, l.consulta}, std::pair{kSemAlcance, l.semAlcance},
                                                std::pair{kAdmin, l.admin}}) {
                const QByteArray onde = QByteArray(l.nome) + " / " + autor.login.toUtf8();
                teste::entraComo(autor);
                QComboBox* lista = l.abre();
                QVERIFY2(lista, onde.constData());
                QVERIFY2((lista->count() == 0) == !motivo.isEmpty(), onde.constData());
                QVERIFY2(lista->currentIndex() < 0, onde.constData());
                QCOMPARE(textoVazio(lista), motivo);
                QCOMPARE(lista->toolTip(), motivo);
                fecha();
            }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The copy's destinations once an origin is chosen: the registered versions of the other numbers,
    // or why there is none; the status update's list of a division says why under "Todas" too.
    void listaDependenteDizPorQue_data() { teste::linhasBanco(); }
    void listaDependenteDizPorQue()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(kAdmin);
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'EM' WHERE STATUS = 'RE' AND NUM_PROPOSTA <> 'PROJETISTA'");
        auto* c = abreForm<vendas::TfCopiaProp>();
        teste::escolhe(c->cbNum_Proposta_Orig, 0);
        QCOMPARE(c->cbNum_Proposta_Dest->count(), 0);
        QCOMPARE(c->cbNum_Proposta_Dest->currentIndex(), -1);
        QCOMPARE(textoVazio(c->cbNum_Proposta_Dest),
                 QStringLiteral("Nenhuma outra proposta registrada (status \"RE\") está ao alcance do seu cargo: só uma "
                                "proposta registrada recebe itens copiados."));
        QVERIFY(!c->btnCopia->isEnabled());

        teste::entraComo(kSemAlcance);
        auto* a = abreForm<vendas::TfAtualiza>();
        a->rgSelecao->setItemIndex(1); // "Todas"
        a->cbDiv_Vendas->setEditText(QStringLiteral("SE"));
        QCOMPARE(textoVazio(a->cbNum_Proposta),
                 QStringLiteral("Nenhuma proposta da divisão SE está ao alcance do seu cargo."));
        fecha();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // A command that needs a proposal of an empty list says the list's reason instead of asking for a
    // choice: "Pesquisar" of the revision, "&Gravar" of the status update (before and after a division
    // is chosen); with proposals listed, the administrator is asked to choose one.
    void comandoSemPropostaDizPorQue_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void comandoSemPropostaDizPorQue()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(consulta ? kConsulta : kAdmin);

        auto* r = abreForm<vendas::TfRevisao>();
        r->btnPesquisar->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{consulta ? kCargo : QStringLiteral("Escolha uma proposta da lista.")});
        QVERIFY(!r->BitBtn2->isEnabled());
        mensagens.clear();

        auto* a = abreForm<vendas::TfAtualiza>();
        const QString antes = db::scalar(banco->db(), "SELECT COUNT(*) FROM PROPOSTA WHERE STATUS = 'GT'").toString();
        a->btnGravar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{consulta ? kCargo : kDivisao});
        mensagens.clear();
        a->cbDiv_Vendas->setEditText(QStringLiteral("SE"));
        teste::escolhe(a->cbStatus, 3); // "GT - Ganha Total": its reason chosen, none missing
        a->btnGravar->click();
        // The role reaches none; the administrator has proposals listed and is asked to choose one.
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{consulta ? kCargo : QStringLiteral("Escolha uma proposta da lista.")});
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM PROPOSTA WHERE STATUS = 'GT'").toString(), antes);
    }

    // Every management report tells a role that reaches no proposal ("consulta", role S) so when
    // "&Imprimir" is pressed, before it asks for any input and before any question, printer set-up or
    // preview; the administrator is asked for the report's inputs instead.
    void relatorioDizQueOCargoNaoAlcanca_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void relatorioDizQueOCargoNaoAlcanca()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(consulta ? kConsulta : kAdmin);
        int dialogos = 0, previas = 0;
        teste::imprimeEmPdf(QDir::temp().filePath(QStringLiteral("vortiga-relatorio-vazio.pdf")), false, &dialogos);
        impressao::defineTratadorVisualizacao([&previas](QWidget*, const relatorio::Documento&) { ++previas; });
        QStringList perguntas;
        relatorios::definePerguntadorFator([&perguntas](const gerencial::PerguntaFator& p) -> std::optional<QString> {
            perguntas << p.texto;
            return QStringLiteral("1");
        });
        QWidget principal;
        for (const Relatorio& r : kRelatorios) {
            r.abre(&principal);
            relatorios::FormRelatorio* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String(r.nome))
                    f = qobject_cast<relatorios::FormRelatorio*>(w);
            QVERIFY2(f, r.nome);
            mensagens.clear();
            f->btnImprimir->click();
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{consulta ? kCargoRelatorio : r.admin});
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(dialogos, 0);
        QCOMPARE(previas, 0);
        QCOMPARE(perguntas, QStringList());
        impressao::defineTratadorVisualizacao({});
        relatorios::definePerguntadorFator({});
    }

    // The borehole set opened on one proposal shows that one alone: a user who does not reach it
    // is told so, a role without rights is told that first.
    void listaEstreitadaDizPorQue_data() { teste::linhasBanco(); }
    void listaEstreitadaDizPorQue()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString numero =
            db::scalar(banco->db(), "SELECT MIN(NUM_PROPOSTA) FROM PROPOSTA WHERE NUM_PROPOSTA <> 'PROJETISTA'").toString();
        QVERIFY(!numero.isEmpty());
        const struct {
            propostas::Autor autor;
            QString motivo;
        } casos[] = {
            {kConsulta, kCargo},
            {kSemAlcance, QStringLiteral("A proposta %1 não está entre as que você pode ver.").arg(numero)},
        };
        for (const auto& c : casos) {
            teste::entraComo(c.autor);
            abreSubmersa(nullptr, numero, QStringLiteral("0"), true);
            auto* p = pagina<TfAcesSubmersa1>(Conjunto::Submersa);
            QVERIFY(p);
            QCOMPARE(p->DBLookupComboBox1->count(), 0);
            QCOMPARE(textoVazio(p->DBLookupComboBox1), c.motivo);
            fecha();
        }
    }
};

QTEST_MAIN(TstListasVazias)
#include "tst_listas_vazias.moc"
