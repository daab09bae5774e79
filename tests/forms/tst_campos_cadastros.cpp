// The text fields of the registers (contacts, clients, coordinators, sales divisions, the
// installation, users and programs) and of the project entry: each stops at the width its column
// has on the database (a column widened there widens the field), a stored text is shown whole, also
// one longer than its column, so that a save never cuts it; and a required field left empty is
// named by its caption, in the interface language. A number field takes only what its value can be,
// and a person that proposals name is not deleted. SQLite and PostgreSQL.
#include "cadastros/Equipe.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "selection/RegPropCliente.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "ui/RadioGroup.h"
#include "vendas/Acessorios.h"
#include "vendas/CadClientes.h"
#include "vendas/CadInst.h"
#include "vendas/Contato.h"
#include "vendas/Coordenador.h"
#include "vendas/DivVendas.h"
#include "vendas/PassWord.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <functional>
#include <vector>

using namespace vortiga;
using teste::escolhe;

namespace {

// A text field of a form and the column it is saved into.
struct Campo {
    const char* nome;
    const char* coluna;
};

// A form of the registers: how it opens, the table its fields are saved into, the fields, the one
// typed into at opening, and how a stored row is shown in it: `guarda` writes a text into the
// column of the field `mostrado` of a row, `carrega` shows that row in the open form.
struct Cadastro {
    const char* nome;
    std::function<QWidget*()> abre;
    const char* tabela;
    std::vector<Campo> campos;
    const char* digitado;
    const char* mostrado; // none: the form shows no stored row
    std::function<void(const QSqlDatabase&, const QString&)> guarda;
    std::function<void(QWidget*)> carrega;
};

// The column of the field `nome` of a register.
QString colunaDe(const Cadastro& c, const char* nome)
{
    for (const Campo& f : c.campos)
        if (qstrcmp(f.nome, nome) == 0)
            return QLatin1String(f.coluna);
    return {};
}

QList<QPointer<QWidget>> abertas;

template <class Form>
QWidget* abreForm()
{
    auto* f = new Form(nullptr);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    abertas << f;
    f->show();
    return f;
}

void fecha()
{
    for (const QPointer<QWidget>& w : std::as_const(abertas))
        if (w) {
            w->close();
            delete w.data();
        }
    abertas.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The edit of a field: a line edit, or the edit of an editable combo box.
QLineEdit* editDe(QWidget* form, const char* nome)
{
    QWidget* w = form->findChild<QWidget*>(QLatin1String(nome));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

const std::vector<Cadastro>& registros()
{
    static const std::vector<Cadastro> c{
        {"clientes",
         [] { return abreForm<vendas::TfCad_Clientes>(); },
         "CLIENTES",
         {{"cbNome_Fantasia", "NOME_FANTASIA"},
          {"eRazao_Social", "RAZAO_SOCIAL"},
          {"eEndereco1", "ENDERECO1"},
          {"eEndereco2", "ENDERECO2"},
          {"eCep", "CEP"},
          {"eMunicipio", "MUNICIPIO"},
          {"ePais", "PAIS"},
          {"eFone", "FONE"},
          {"eFax", "FAX"},
          {"eCod_Cliente", "COD_CLIENTE"}},
         "eRazao_Social",
         "eRazao_Social",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "UPDATE CLIENTES SET RAZAO_SOCIAL = ? WHERE NOME_FANTASIA = 'AGUAS DO VALE'", {t});
         },
         [](QWidget* f) { escolhe(static_cast<vendas::TfCad_Clientes*>(f)->cbNome_Fantasia, "AGUAS DO VALE"); }},
        {"contatos",
         [] { return abreForm<vendas::TfContato>(); },
         "CONTATO",
         {{"cbContato", "CONTATO"},
          {"cbDepto", "DEPTO"},
          {"eCargo", "CARGO"},
          {"eFone", "FONE"},
          {"eFax", "FAX"},
          {"eEmail", "EMAIL"}},
         "eCargo",
         "eCargo",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO) VALUES ('AGUAS DO VALE', "
                         "'Teo Largo', 'OBRAS', ?)",
                      {t});
         },
         [](QWidget* f) {
             auto* c = static_cast<vendas::TfContato*>(f);
             escolhe(c->cbNome_Fantasia, "AGUAS DO VALE");
             escolhe(c->cbContato, "Teo Largo");
             escolhe(c->cbDepto, "OBRAS");
         }},
        {"coordenadores",
         [] { return abreForm<vendas::TfCoordenador>(); },
         "COORDENADOR",
         {{"cbCod_Div_Vendas", "COD_DIV_VENDAS"},
          {"eNome", "NOME"},
          {"eSobrenome", "SOBRENOME"},
          {"eCargo", "CARGO"},
          {"eFone", "FONE"},
          {"eEmail", "EMAIL"}},
         "eNome",
         "eNome",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "UPDATE COORDENADOR SET NOME = ? WHERE COD_COORDENADOR = '101'", {t});
         },
         [](QWidget* f) {
             QComboBox* c = static_cast<vendas::TfCoordenador*>(f)->cbCod_Coordenador;
             escolhe(c, c->findData(QStringLiteral("101")));
         }},
        {"divisoes",
         [] { return abreForm<vendas::TfDiv_Vendas>(); },
         "DIV_VENDAS",
         {{"cbCod_Div_Vendas", "COD_DIV_VENDAS"},
          {"eDiv_Vendas", "DIV_VENDAS"},
          {"eGerente", "GERENTE"},
          {"eCargo", "CARGO"},
          {"eEmail", "EMAIL"}},
         "eDiv_Vendas",
         "eDiv_Vendas",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "UPDATE DIV_VENDAS SET DIV_VENDAS = ? WHERE COD_DIV_VENDAS = 'SE' AND ANO = ?",
                      {t, relogio::hoje().year()});
         },
         [](QWidget* f) {
             auto* v = static_cast<vendas::TfDiv_Vendas*>(f);
             v->eAno->setText(QString::number(relogio::hoje().year()));
             v->cbCod_Div_Vendas->setEditText(QStringLiteral("SE"));
         }},
        {"instalacao",
         [] { return abreForm<vendas::TfCad_Inst>(); },
         "INSTALACAO",
         {{"eRazao_Social", "RAZAO_SOCIAL"},
          {"eEndereco1", "ENDERECO1"},
          {"eEndereco2", "ENDERECO2"},
          {"eCep", "CEP"},
          {"eMunicipio", "MUNICIPIO"},
          {"ePais", "PAIS"},
          {"eFone", "FONE"},
          {"eFax", "FAX"},
          {"eHome_Page", "HOME_PAGE"},
          {"eEmail", "EMAIL"},
          {"eMoeda_Padrao", "MOEDA_PADRAO"},
          {"ePasta_Rtf", "PASTA_RTF"},
          {"ePasta_Rtf_Est", "PASTA_RTF_EST"}},
         "eRazao_Social",
         "eRazao_Social",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "UPDATE INSTALACAO SET RAZAO_SOCIAL = ? WHERE NOME_FANTASIA = 'WQB'", {t});
         },
         [](QWidget* f) { escolhe(static_cast<vendas::TfCad_Inst*>(f)->cbNome_Fantasia, "WQB"); }},
        {"usuarios",
         [] { return abreForm<vendas::TfPassWord>(); },
         "USUARIO",
         {{"Edit1", "NOME_USUARIO"},
          {"cbLogin", "LOGIN_USUARIO"},
          {"Edit3", "DEPTO_USUARIO"},
          {"Edit7", "COD_USUARIO"}},
         "cbLogin",
         "Edit1",
         [](const QSqlDatabase& d, const QString& t) {
             db::exec(d, "UPDATE USUARIO SET NOME_USUARIO = ? WHERE LOGIN_USUARIO = 'admin'", {t});
         },
         [](QWidget* f) {
             auto* p = static_cast<vendas::TfPassWord*>(f);
             p->RadioGroup1->setItemIndex(vendas::TfPassWord::Usuario);
             p->cbLogin->setEditText(QStringLiteral("admin"));
         }},
        {"programas",
         [] {
             QWidget* f = abreForm<vendas::TfPassWord>();
             static_cast<vendas::TfPassWord*>(f)->RadioGroup1->setItemIndex(vendas::TfPassWord::Programa);
             return f;
         },
         "PROGRAMAS",
         {{"Edit5", "NOME_PROGRAMA"}, {"Edit6", "DESCRICAO_PROGRAMA"}},
         "Edit6",
         nullptr,
         {},
         {}},
        {"projeto",
         [] {
             auto* f = new selecao::TfRegPropCliente(nullptr);
             f->setAttribute(Qt::WA_DeleteOnClose, false);
             abertas << f;
             f->show();
             return static_cast<QWidget*>(f);
         },
         "CLIENTES",
         {{"eNome_Fantasia", "NOME_FANTASIA"}},
         "eNome_Fantasia",
         nullptr,
         {},
         {}},
    };
    return c;
}

// The project entry writes into three tables: each field follows every column it is written into
// (all widened alike, so each of them has the field's width).
const struct {
    const char* nome;
    const char* tabela;
    const char* coluna;
} kProjetoOutras[] = {{"eNome_Fantasia", "CONTATO", "NOME_FANTASIA"},
                      {"eNome_Fantasia", "PROPOSTA", "NOME_FANTASIA"},
                      {"eContato", "CONTATO", "CONTATO"},
                      {"eContato", "PROPOSTA", "CONTATO"},
                      {"eFax", "PROPOSTA", "CARGO_CONTATO"},
                      {"eNum_Solicitacao_Cliente", "PROPOSTA", "NUM_SOLICITACAO_CLIENTE"}};

constexpr int kAlargamento = 9;

} // namespace

class TstCamposCadastros : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    // Every column of the fields widened on the test database, each once.
    void alargaColunas()
    {
        const QSqlDatabase d = banco->db();
        QHash<QString, QSet<QString>> colunas;
        for (const Cadastro& c : registros())
            for (const Campo& f : c.campos)
                colunas[QLatin1String(c.tabela)].insert(QLatin1String(f.coluna));
        for (const auto& o : kProjetoOutras)
            colunas[QLatin1String(o.tabela)].insert(QLatin1String(o.coluna));
        for (auto t = colunas.cbegin(); t != colunas.cend(); ++t) {
            const QHash<QString, int> larguras = db::largurasTexto(d, t.key());
            std::vector<std::pair<QString, int>> novas;
            for (const QString& coluna : t.value())
                novas.emplace_back(coluna, larguras.value(coluna) + kAlargamento);
            db::apoio::alteraLarguras(d, t.key(), novas);
        }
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
        sessao().Idioma_Sistema = 0;
        banco.reset();
    }

    // Each field's typing limit is its column's width as the database declares it: the columns
    // widened there widen the fields; typing stops at that width, and a stored text of that width
    // is shown whole.
    void campoParaNaLarguraDaColuna_data() { teste::linhasBanco(); }
    void campoParaNaLarguraDaColuna()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        QHash<QString, QHash<QString, int>> antes;
        for (const Cadastro& c : registros())
            antes.insert(QLatin1String(c.tabela), db::largurasTexto(d, QLatin1String(c.tabela)));
        alargaColunas();
        for (const Cadastro& c : registros()) {
            const QHash<QString, int> larguras = db::largurasTexto(d, QLatin1String(c.tabela));
            QString guardado;
            if (c.mostrado) {
                guardado = QString(larguras.value(colunaDe(c, c.mostrado)), QLatin1Char('G'));
                c.guarda(d, guardado);
            }
            QWidget* f = c.abre();
            for (const Campo& campo : c.campos) {
                const QByteArray onde = QByteArray(c.nome) + " / " + campo.nome;
                QLineEdit* e = editDe(f, campo.nome);
                QVERIFY2(e, onde.constData());
                const int largura = larguras.value(QLatin1String(campo.coluna));
                const int anterior = antes.value(QLatin1String(c.tabela)).value(QLatin1String(campo.coluna));
                QVERIFY2(largura == anterior + kAlargamento, onde.constData());
                QVERIFY2(e->maxLength() == largura, (onde + ": " + QByteArray::number(e->maxLength())).constData());
            }
            QLineEdit* digitado = editDe(f, c.digitado);
            const int largura = larguras.value(colunaDe(c, c.digitado));
            digitado->clear();
            QTest::keyClicks(digitado, QString(largura + 3, QLatin1Char('d')));
            QVERIFY2(digitado->text().size() == largura, c.nome);
            if (c.mostrado) {
                c.carrega(f);
                QVERIFY2(editDe(f, c.mostrado)->text() == guardado, c.nome);
            }
            if (QLatin1String(c.nome) == QLatin1String("projeto"))
                for (const auto& o : kProjetoOutras)
                    QVERIFY2(editDe(f, o.nome)->maxLength() ==
                                 db::largurasTexto(d, QLatin1String(o.tabela)).value(QLatin1String(o.coluna)),
                             o.nome);
            fecha();
        }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // A stored text longer than its column (the embedded database keeps what another program or an
    // earlier version wrote) is shown whole, never cut to the field's limit: a save refuses it with
    // a message instead of cutting it. The server keeps no such text.
    void textoMaiorQueAColunaApareceInteiro()
    {
        banco = std::make_unique<teste::BancoTeste>();
        const QSqlDatabase d = banco->db();
        for (const Cadastro& c : registros()) {
            if (!c.mostrado)
                continue;
            const int largura = db::largurasTexto(d, QLatin1String(c.tabela)).value(colunaDe(c, c.mostrado));
            const QString guardado = QString(largura + 15, QLatin1Char('L'));
            c.guarda(d, guardado);
            QWidget* f = c.abre();
            c.carrega(f);
            QVERIFY2(editDe(f, c.mostrado)->text() == guardado, c.nome);
            fecha();
        }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // A required field left empty is named by its caption, in the interface language; the cursor
    // goes to it and nothing is written: coordinators, sales divisions, the installation, the rights,
    // programs and users of the administration form, and its delete.
    void obrigatorioNomeiaOCampo_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("idioma");
        for (const std::string& b : teste::backends())
            for (int idioma : {0, 2})
                QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), teste::kSufixosIdioma[idioma])
                                  .toUtf8()
                                  .constData())
                    << b << idioma;
    }
    void obrigatorioNomeiaOCampo()
    {
        QFETCH(std::string, backend);
        QFETCH(int, idioma);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::entraComo({banco->login(), QStringLiteral("A"), QStringLiteral("1")});
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const auto campo = [idioma](const char* pt, const char* en) {
            return idioma == 0 ? QStringLiteral("O campo \"%1\" é obrigatório.").arg(QString::fromUtf8(pt))
                               : QStringLiteral("The field \"%1\" is required.").arg(QString::fromUtf8(en));
        };
        // Each click and the message it gives, and the field it leaves the cursor in.
        const auto confere = [this](QPushButton* botao, const QString& mensagem, QWidget* foco) {
            mensagens.clear();
            botao->click();
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{mensagem});
            if (foco)
                QCOMPARE(botao->window()->focusWidget(), foco);
        };
        const int pessoas = teste::conta(d, "SELECT COUNT(*) FROM COORDENADOR");
        auto* c = static_cast<vendas::TfCoordenador*>(abreForm<vendas::TfCoordenador>());
        c->btnNovo->click();
        confere(c->btnGravar, campo("Divisão de Vendas", "Sales Division"), c->cbCod_Div_Vendas);
        c->cbCod_Div_Vendas->setEditText(QStringLiteral("SE"));
        confere(c->btnGravar, campo("Tipo", "Type"), nullptr);
        c->rgTipo->setItemIndex(1);
        confere(c->btnGravar, campo("Nome", "Name"), c->eNome);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM COORDENADOR"), pessoas);

        auto* v = static_cast<vendas::TfDiv_Vendas*>(abreForm<vendas::TfDiv_Vendas>());
        v->eAno->setText(QStringLiteral("2031"));
        confere(v->btnGravar, campo("Sigla da Divisão", "Division Code"), v->cbCod_Div_Vendas);
        v->cbCod_Div_Vendas->setEditText(QStringLiteral("QQ"));
        v->eDiv_Vendas->clear();
        confere(v->btnGravar, campo("Descrição da Divisão", "Division Name"), v->eDiv_Vendas);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM DIV_VENDAS WHERE ANO = 2031"), 0);

        auto* i = static_cast<vendas::TfCad_Inst*>(abreForm<vendas::TfCad_Inst>());
        escolhe(i->cbNome_Fantasia, "WQB");
        const QString razao = i->eRazao_Social->text();
        i->eRazao_Social->clear();
        confere(i->btnGravar, campo("Razão social", "Legal name"), i->eRazao_Social);
        QCOMPARE(db::scalar(d, "SELECT RAZAO_SOCIAL FROM INSTALACAO WHERE NOME_FANTASIA = 'WQB'").toString(), razao);

        auto* p = static_cast<vendas::TfPassWord*>(abreForm<vendas::TfPassWord>());
        const int permissoes = teste::conta(d, "SELECT COUNT(*) FROM PERMISSAO");
        confere(p->btnGravar, campo("Login", "Login"), p->cbLogin); // the rights of no login
        confere(p->BitBtn6, campo("Login", "Login"), p->cbLogin);
        p->RadioGroup1->setItemIndex(vendas::TfPassWord::Programa);
        confere(p->BitBtn6, campo("Nome do Programa", "Program Name"), p->Edit5);
        QTest::keyClicks(p->Edit5, QStringLiteral("CONSULTA EXTRA"));
        confere(p->btnGravar, campo("Descrição do Programa", "Program Description"), p->Edit6);
        p->RadioGroup1->setItemIndex(vendas::TfPassWord::Usuario);
        p->cbLogin->setEditText(QStringLiteral("novo"));
        QTest::keyClicks(p->Edit1, QStringLiteral("Novo Usuario"));
        confere(p->btnGravar, campo("Departamento", "Department"), p->Edit3);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM PERMISSAO"), permissoes);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM USUARIO WHERE LOGIN_USUARIO = 'novo'"), 0);
        QCOMPARE(teste::conta(d, "SELECT COUNT(*) FROM PROGRAMAS WHERE NOME_PROGRAMA = 'CONSULTA EXTRA'"), 0);
    }

    // A number a field does not take is refused naming the field and its limits, with the cursor
    // in it and nothing written (the accessory's weight); the counter of a division stops at the
    // five digits of the proposal number; a person that proposals name is not deleted, and the
    // refusal, which says how many proposals name him, comes before any question.
    void numerosEExclusoesRecusados_data() { teste::linhasBanco(); }
    void numerosEExclusoesRecusados()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QSqlDatabase d = banco->db();
        teste::entraComo({banco->login(), QStringLiteral("A"), QStringLiteral("1")});

        auto* a = static_cast<vendas::TfAcessorios*>(abreForm<vendas::TfAcessorios>());
        const QString codigo = a->cbCod_Symix->itemText(0);
        escolhe(a->cbCod_Symix, codigo);
        a->btnPesquisa->click();
        const QVariant peso = db::scalar(d, "SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo});
        for (const char* digitado : {"-7", "100.000"}) {
            // Typed, as the user does: the same refusal after a new action is said again.
            a->eAcessorio_Peso->clear();
            QTest::keyClicks(a->eAcessorio_Peso, QString::fromLatin1(digitado));
            mensagens.clear();
            a->btnGravar->click();
            QCOMPARE(teste::textosMensagens(mensagens),
                     QStringList{QStringLiteral("O campo \"Peso\" aceita valores de 0 a 99999 kg.")});
            QCOMPARE(a->focusWidget(), a->eAcessorio_Peso);
            QCOMPARE(db::scalar(d, "SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?", {codigo}), peso);
        }

        auto* v = static_cast<vendas::TfDiv_Vendas*>(abreForm<vendas::TfDiv_Vendas>());
        v->eUltimo_Num_Proposta->clear();
        // Nothing typed is dropped: the save names the counter's limit.
        QTest::keyClicks(v->eUltimo_Num_Proposta, QStringLiteral("599999999"));
        QCOMPARE(v->eUltimo_Num_Proposta->text(), QStringLiteral("599999999"));

        auto* c = static_cast<vendas::TfCoordenador*>(abreForm<vendas::TfCoordenador>());
        const int propostas = cadastros::propostasDaPessoa(d, QStringLiteral("1012"));
        QVERIFY(propostas > 0);
        escolhe(c->cbCod_Coordenador, c->cbCod_Coordenador->findData(QStringLiteral("1012")));
        mensagens.clear();
        c->btnExcluir->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("(código 1012) é coordenador ou orçamentista de %1 proposta(s)")
                                                  .arg(propostas)),
                 qPrintable(mensagens[0].second));
        QVERIFY(cadastros::lePessoa(d, QStringLiteral("1012")));
    }
};

QTEST_MAIN(TstCamposCadastros)
#include "tst_campos_cadastros.moc"
