// Every proposal list of the scope pages and of the price sheet says why it is empty: the role
// reaches no proposal ("consulta", role S), the user's code reaches none, or the one proposal a
// narrowed list was opened on is out of reach; a list with proposals says nothing. The reason is
// the list's placeholder text and tip, and no dialog is shown for it.
#include "db/Sql.h"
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

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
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

} // namespace

class TstListasVazias : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // Closes the price sheet left open and every scope set.
    static void fecha()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfPrecos*>(w))
                w->close();
        teste::liberaEscopo();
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
