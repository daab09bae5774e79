// The scope of supply of a horizontal line, as a user goes through it: from the line save of the
// selection to the first page with the proposal chosen, a line loaded, the second page, the save;
// the refusals of the first page; the designer's road; the set released with the main window;
// the pages in the three languages and on a 1366 x 768 screen.
#include "app/TelaInicio.h"
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "install/Configuracao.h"
#include "proposals/Desenhos.h"
#include "proposals/Projeto.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/Cabecalho.h"
#include "scope/Comum.h"
#include "scope/Companheiros.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Pacote.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "ui/CampoNumero.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Motivo.h"
#include "support/Preenche.h"
#include "support/TelaNoIdioma.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using namespace vortiga;
using namespace vortiga::escopo;
using teste::botao;
using teste::conta;
using teste::em;
using teste::escolhe;
using teste::grupo;
using teste::primeiroTamanho;

namespace {

const QString kNum = QStringLiteral("409SE00007");
const QString kVer = QStringLiteral("0");
// What a save says of a motor and a coupling the maker supplies left to choose on page 1.
const QString kADefinir = QStringLiteral("Gravado. Ficou por escolher, e as páginas da proposta imprimem \"a definir\" no "
                                         "seu lugar: %1.");
const QString kMotorELuva =
    kADefinir.arg(QStringLiteral("Motor (fabricante e potência); Luva Elástica (fabricante e modelo)"));

// The text fields of the scope pages, by a part of their objectName: makers, types, models,
// materials, codes, descriptions, voltages kept as codes, gauges, standards.
const QStringList kTextosDasPaginas{
    "Class_Area", "ClaArea", "_Selo", "cbDesAc", "eCodAc", "eTipoCrivo", "eTipoCone", "eTipoTri", "eTipoMano", "eNormaPin",
    "cbTensao", "_Bit", "_Cod", "_Mat", "_Mar", "eChavep_Vol", "cbOutro", "eCod_Outro", "eEme_Tip", "eTipo",
    // The vertical motor's catalogue data (phases, poles, insulation, mounting form), kept as the
    // catalogue writes them.
    "eFases", "ePolos", "eIsolacao", "eFconstr",
};
// The same by the whole objectName: the horizontal base's description and painting standard, the
// descriptions and codes of the other items, the slurry motor's catalogue texts.
const QStringList kTextosPeloNome{"Edit9",  "Edit16", "ComboBox3", "ComboBox4", "ComboBox5", "Edit25", "Edit28",
                                  "Edit31", "Edit11", "Edit1",     "Edit4",     "Edit5",     "Edit6",  "Edit17"};

// A tests programme whose own delete can be simulated.

} // namespace

class TstEscopoHorizontal : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;

    void insereProposta(const QString& numero, const QString& versao = kVer)
    {
        teste::insereProposta(banco->db(), numero, versao);
    }

    // A line as the selection writes it: `tipo` family letter, `selecao` "A" or "F".
    void insereLinha(const QString& numero, int linha, const QString& tipo = QStringLiteral("H"),
                     const QString& selecao = QStringLiteral("A"), const QString& modelo = QStringLiteral("WQB-ETA"))
    {
        db::exec(banco->db(),
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TAG, COMB_MATLS, QTD_BOMBAS, "
                 "TIPO_SELECAO, FREQUENCIA, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, ROTACAO_NOMINAL, TIPO_DATASHEET, "
                 "POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, MODELO, TAMANHO, ROSCADA_FLANGEADA, TIPO_LINHA_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, 'AA', 2, ?, '60', 'ÁGUA LIMPA', 20, 1750, ?, 11.2, 15, ?, ?, 'F', 'B')",
                 {numero, kVer, linha, QStringLiteral("B-%1").arg(linha), selecao, tipo, modelo, primeiroTamanho(modelo)});
        if (tipo == QLatin1String("H"))
            db::exec(banco->db(),
                     "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "VEDACAO_GAXETA_HOR) VALUES (?, ?, ?, 'H', 'G')",
                     {numero, kVer, linha});
    }

    static ConjuntoEscopo* conjunto() { return ConjuntoEscopo::atual(Conjunto::Horizontal); }
    static TfAcesHoriz1* pagina1() { return conjunto() ? qobject_cast<TfAcesHoriz1*>(conjunto()->pagina1.data()) : nullptr; }
    static TfAcesHoriz2* pagina2() { return conjunto() ? qobject_cast<TfAcesHoriz2*>(conjunto()->pagina2.data()) : nullptr; }

    // The set opened on the proposal, the line chosen.
    TfAcesHoriz1* abreNaLinha(const QString& numero, const QString& linha, QWidget* principal = nullptr)
    {
        abreHorizontal(principal, numero, kVer);
        TfAcesHoriz1* p1 = pagina1();
        if (!p1)
            qFatal("no first page");
        escolhe(p1->cbLinha_Proposta, linha);
        return p1;
    }

    // The login's project with one horizontal line, the session on it.
    bool projetoComUmaLinha(const char* nome, const char* contato)
    {
        propostas::Projeto projeto;
        projeto.nome = QString::fromUtf8(nome);
        projeto.contato = QString::fromUtf8(contato);
        projeto.data = relogio::hoje();
        if (!propostas::gravaProjeto(banco->db(), "Vortiga", projeto).mensagem.texto().isEmpty())
            return false;
        db::exec(banco->db(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto});
        insereLinha(propostas::kNumProjeto, 1);
        sessao().Num_Proposta_Atual = propostas::kNumProjeto;
        return true;
    }

    // The setting that exports the designer's save to the drawings database, switched on.
    static ConfiguracaoLocal exportacaoLigada()
    {
        ConfiguracaoLocal cfg = carregaConfiguracaoLocal();
        cfg.exportaDesenhos = "S";
        gravaConfiguracaoLocal(cfg);
        return cfg;
    }

private slots:
    void initTestCase()
    {
        teste::pastasDeTeste();
        teste::gravaMensagens(mensagens);
    }

    void init()
    {
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        QFile::remove(arquivoConfiguracao());
        teste::liberaEscopo();
        teste::liberaSelecao();
        banco.reset();
    }

    // Every number field of every family's scope pages (the core's one list of each family) stands
    // on a page declared numeric with its caption and kind: what is typed stays whole (no key filter,
    // no typing limit), "1.200,25" as "1,200.25".
    void camposNumericosDeCadaPagina()
    {
        QWidget principal;
        struct Familia {
            Conjunto conjunto;
            std::vector<CampoNumero> campos;
        };
        const Familia familias[] = {
            {Conjunto::Horizontal, numeros(EstadoEscopo{})},
            {Conjunto::Vertical, vertical::numeros(vertical::EstadoVertical{})},
            {Conjunto::Submersivel, submersivel::numeros(submersivel::Estado{})},
            {Conjunto::Submersa, submersa::numeros(submersa::EstadoSubmersa{})},
            {Conjunto::Polpa, polpa::numeros(polpa::EstadoPolpa{})},
            {Conjunto::Pacote, pacote::numeros(pacote::EstadoPacote{})},
        };
        int campos = 0;
        for (const Familia& f : familias) {
            ConjuntoEscopo* c = abreConjunto(f.conjunto, &principal);
            QVERIFY(c);
            for (const CampoNumero& n : f.campos) {
                // A field another page has a namesake of is named with its page ("page/name").
                const QString campo = QString::fromUtf8(n.campo);
                const QString pagina = campo.contains(QLatin1Char('/')) ? campo.section(QLatin1Char('/'), 0, 0) : QString();
                const QString nome = campo.section(QLatin1Char('/'), -1);
                QLineEdit* e = nullptr;
                for (QWidget* p : {c->pagina1.data(), c->pagina2.data()}) {
                    if (!p || (!pagina.isEmpty() && p->objectName() != pagina))
                        continue;
                    if (!e)
                        e = p->findChild<QLineEdit*>(nome);
                    if (auto* lista = !e ? p->findChild<QComboBox*>(nome) : nullptr)
                        e = lista->lineEdit();
                }
                QVERIFY2(e, n.campo);
                QVERIFY2(ui::ehCampoNumero(e), n.campo);
                QCOMPARE(ui::declaracaoNumero(e)->rotulo, QString::fromUtf8(n.rotulo));
                // The form reads the field as the save's check does: the same kind.
                const numero::Campo k = ui::declaracaoNumero(e)->campo;
                QVERIFY2(k.sinal == n.tipo.sinal && k.casas == n.tipo.casas && k.obrigatorio == n.tipo.obrigatorio &&
                             k.minimo == n.tipo.minimo && k.maximo == n.tipo.maximo,
                         n.campo);
                for (const char* texto : {"1.200,25", "1,200.25", "-1e3"}) {
                    e->clear();
                    // Typed key by key (through any key filter), or inserted through the field's
                    // validator and typing limit where the field waits for a choice to enable it
                    // (or only shows a value of the line).
                    if (e->isEnabled() && !e->isReadOnly())
                        QTest::keyClicks(e, QLatin1String(texto));
                    else
                        e->insert(QLatin1String(texto));
                    QVERIFY2(e->text() == QLatin1String(texto), qPrintable(QLatin1String(n.campo) + QLatin1Char(' ') + e->text()));
                }
                ++campos;
            }
            teste::liberaEscopo();
        }
        QVERIFY(campos > 50);
    }

    // Every field of every family's scope pages that takes typing on a line of the demo database (its
    // scope set written by hand, not one of the data sheets' demo, whose lines leave much to choose) is
    // a declared number field or one of the text fields below; a number typed into each declared
    // field that takes typing is what the page shows when the line is opened again (type, save,
    // reopen), the coupling's weight included. A field added later is found by itself.
    void cadaNumeroDasPaginasGuardaOQueMostra_data() { teste::linhasBanco(); }
    void cadaNumeroDasPaginasGuardaOQueMostra()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        const QSqlDatabase b = banco->db();
        const auto nomeDe = [](const QLineEdit* e) {
            auto* lista = qobject_cast<QComboBox*>(e->parentWidget());
            return e->window()->objectName() + QLatin1Char('/') +
                   (lista && lista->lineEdit() == e ? lista->objectName() : e->objectName());
        };
        const auto ehTexto = [](const QString& nome) {
            const QString campo = nome.section(QLatin1Char('/'), 1);
            if (kTextosPeloNome.contains(campo))
                return true;
            for (const QString& parte : kTextosDasPaginas)
                if (campo.contains(parte))
                    return true;
            return false;
        };
        struct Caso {
            Conjunto conjunto;
            const char* familia;
            bool pacote;
        };
        const Caso casos[] = {
            {Conjunto::Horizontal, "H", false}, {Conjunto::Vertical, "V", false}, {Conjunto::Submersivel, "B", false},
            {Conjunto::Submersa, "S", false},   {Conjunto::Polpa, "L", false},    {Conjunto::Pacote, "H", true},
        };
        QStringList falhas;
        int guardados = 0;
        for (const Caso& caso : casos) {
            const QString nomeFamilia = QString::fromLatin1(caso.familia) + (caso.pacote ? QStringLiteral(" (pacote)") : QString());
            // The package set: a drainage set's line first, whose cable and float switch the page offers.
            std::optional<QSqlRecord> linha;
            if (caso.pacote)
                linha = db::first(b,
                                  QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM LINHA_PROPOSTA L "
                                                 "JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = "
                                                 "L.VERSAO_PROPOSTA WHERE L.MODELO = 'TORVEGOLT FENDRIX' AND P.STATUS = 'RE' "
                                                 "AND L.NUM_PROPOSTA <> 'PROJETISTA' ORDER BY L.NUM_PROPOSTA, "
                                                 "L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA"));
            if (!linha)
                linha =
                db::first(b,
                          QStringLiteral("SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA FROM LINHA_PROPOSTA L JOIN "
                                         "PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND P.VERSAO_PROPOSTA = "
                                         "L.VERSAO_PROPOSTA WHERE L.TIPO_DATASHEET = ? AND P.STATUS = 'RE' AND "
                                         "L.TIPO_SELECAO NOT IN ('F', 'S') AND L.NUM_PROPOSTA <> 'PROJETISTA' AND "
                                         "COALESCE(P.COMENTARIOS_PROPOSTA, '') NOT LIKE '%folhas de dados%' AND "
                                         "COALESCE(L.MODELO, '') %1 LIKE 'TORVEGOLT%' AND EXISTS (SELECT 1 FROM "
                                         "ACESSORIO_LIN_PROPOSTA A WHERE A.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                                         "A.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND A.LINHA_PROPOSTA = L.LINHA_PROPOSTA AND "
                                         "A.TIPO_DATASHEET = L.TIPO_DATASHEET) ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, "
                                         "L.LINHA_PROPOSTA")
                              .arg(caso.pacote ? QString() : QStringLiteral("NOT")),
                          {QString::fromLatin1(caso.familia)});
            QVERIFY2(linha, qPrintable(nomeFamilia));
            const QString numero = linha->value(0).toString();
            const QString versao = linha->value(1).toString();
            const int item = linha->value(2).toInt();
            QWidget principal;
            const auto abre = [&]() -> ConjuntoEscopo* {
                sessao().Num_Proposta_Atual = numero;
                sessao().Versao_Proposta_Atual = versao;
                sessao().Linha_Proposta_Atual = QString::number(item);
                ConjuntoEscopo* c = abreConjunto(caso.conjunto, &principal, numero, versao, false, item);
                if (c && caso.conjunto == Conjunto::Polpa)
                    if (auto* l = c->pagina1->findChild<QComboBox*>(QStringLiteral("dblcbLinha_Proposta")))
                        escolhe(l, QString::number(item));
                return c;
            };
            const auto campos = [](ConjuntoEscopo* c) {
                QList<QLineEdit*> l;
                for (QWidget* p : {c->pagina1.data(), c->pagina2.data()})
                    if (p)
                        for (QLineEdit* e : p->findChildren<QLineEdit*>())
                            if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                                l << e;
                return l;
            };
            QMap<QString, QString> digitados;
            {
                ConjuntoEscopo* c = abre();
                QVERIFY2(c, qPrintable(nomeFamilia));
                // The package set's boxes offer their fields (the cable's length, the float switch's
                // voltage and current) once ticked.
                if (caso.pacote) {
                    for (QCheckBox* x : c->pagina1->findChildren<QCheckBox*>())
                        if (x->isVisibleTo(c->pagina1) && x->isEnabled() && !x->isChecked())
                            x->click();
                    // The motor's kind and voltage, which the save needs, when the line has none yet.
                    if (auto* fases = c->pagina1->findChild<ui::RadioGroup*>(QStringLiteral("rgFases")); fases && fases->itemIndex() < 0)
                        fases->setItemIndex(1);
                    if (auto* tensao = c->pagina1->findChild<QComboBox*>(QStringLiteral("cbTensao"));
                        tensao && tensao->currentText().isEmpty() && tensao->count() > 0)
                        escolhe(tensao, 0);
                }
                int n = 10;
                for (QLineEdit* e : campos(c)) {
                    const QString nome = nomeDe(e);
                    const bool digitavel = e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(e->window());
                    if (!ui::ehCampoNumero(e)) {
                        if (digitavel && !ehTexto(nome))
                            falhas << nomeFamilia + QStringLiteral(": %1 takes typing and is no declared number").arg(nome);
                        continue;
                    }
                    if (!digitavel)
                        continue;
                    const QString texto = teste::digitaNumeroProprio(e, n);
                    QTest::keyClick(e, Qt::Key_Tab);
                    digitados.insert(nome, texto);
                }
                mensagens.clear();
                QPushButton* grava = nullptr;
                for (QWidget* p : {c->pagina2.data(), c->pagina1.data()})
                    if (p && !grava)
                        for (QPushButton* bt : p->findChildren<QPushButton*>())
                            if (bt->property("vortiga_pt").toString() == QLatin1String("&Gravar e Voltar") ||
                                bt->text() == QLatin1String("&Gravar e Voltar"))
                                grava = bt;
                QVERIFY2(grava, qPrintable(nomeFamilia));
                grava->click();
                // Notices of what the save replaced are said; a refusal is a failure.
                for (const auto& m : mensagens)
                    if (m.first == ui::TipoMensagem::Erro || m.second.contains(QLatin1String("nada foi gravado"), Qt::CaseInsensitive) ||
                        m.second.contains(QStringLiteral("não foi lido")))
                        falhas << nomeFamilia + QStringLiteral(": the save said \"%1\"").arg(m.second);
                teste::liberaEscopo();
            }
            ConjuntoEscopo* c = abre();
            QVERIFY2(c, qPrintable(nomeFamilia));
            for (QLineEdit* e : campos(c)) {
                const QString nome = nomeDe(e);
                if (!digitados.contains(nome))
                    continue;
                const numero::Leitura typed = numero::le(digitados.value(nome), ui::declaracaoNumero(e)->campo);
                if (ui::leituraNumero(e).valor != typed.valor)
                    falhas << nomeFamilia + QStringLiteral(": %1 typed \"%2\", shows \"%3\" when reopened")
                                                .arg(nome, digitados.value(nome), e->text());
                else
                    ++guardados;
            }
            teste::liberaEscopo();
        }
        sessao() = Sessao{};
        teste::entraComo(teste::kAdministrador);
        for (const QString& f : falhas)
            qWarning().noquote() << f;
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY(guardados > 20);
    }

    // A text a number field of page 2 cannot read in the interface language (an exponent, a
    // thousands separator out of place, a fraction in a quantity) is kept as typed; the save refuses
    // it naming the field and what was typed, the cursor back in it, and writes nothing; the same
    // field typed in the language's format is saved as the number typed.
    void numeroRecusadoNaGravacao_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("recusado");
        QTest::addColumn<QString>("lido");
        QTest::newRow("pt 1e3") << 0 << "1e3" << "1.200";
        QTest::newRow("pt 1.5") << 0 << "1.5" << "1.200";
        QTest::newRow("en 1,5") << 2 << "1,5" << "1,200";
        QTest::newRow("en 2.5") << 2 << "2.5" << "1,200";
    }
    void numeroRecusadoNaGravacao()
    {
        QFETCH(int, idioma);
        QFETCH(QString, recusado);
        QFETCH(QString, lido);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        const auto linhas = [&] {
            return conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum});
        };
        const int antes = linhas();
        QLineEdit* qtde = p2->outros_[0].quantidade;
        p2->outros_[0].descricao->setEditText(QStringLiteral("VALVULA"));
        qtde->clear();
        QTest::keyClicks(qtde, recusado);
        QCOMPARE(qtde->text(), recusado); // nothing typed is dropped
        mensagens.clear();
        botao(p2, "BitBtn5")->click();
        QVERIFY(!mensagens.isEmpty());
        QVERIFY2(mensagens[0].second.contains(QLatin1Char('"') + recusado + QLatin1Char('"')), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.contains(idioma == 2 ? QStringLiteral("Qty") : QStringLiteral("Qtde")),
                 qPrintable(mensagens[0].second));
        QVERIFY(p2->isVisible());
        QCOMPARE(p2->focusWidget(), qtde);
        QCOMPARE(qtde->text(), recusado);
        QCOMPARE(linhas(), antes);

        // Typed with its thousands separator, the quantity is twelve hundred.
        qtde->clear();
        QTest::keyClicks(qtde, lido);
        mensagens.clear();
        botao(p2, "BitBtn5")->click();
        QVERIFY(p1->isVisible());
        QVERIFY(linhas() > antes);
        escolhe(p1->cbLinha_Proposta, "1");
        QCOMPARE(escopo::numeroDigitado(p1->estado().p2.outros[0].quantidade), std::optional<double>(1200.0));
        sessao().Idioma_Sistema = 0;
    }

    // "&Gravar e Selec. Acessórios" of a horizontal line: the selection ends and the first page
    // shows the saved proposal and version; the main window waits for the set.
    void daGravacaoDaLinhaAPrimeiraPagina()
    {
        insereProposta(kNum);
        QWidget principal;
        auto* ctx = selecao::ContextoSelecao::cria(&principal);
        ctx->fSelecaoEquip->abreParaProposta(kNum, kVer, QStringLiteral("1"), QStringLiteral("RE"), false);
        ctx->fSelecaoEquip->Edit2->setText("2");
        hidraulica::EntradaSelecao e = teste::pontoDeServico("WQB-ETA", QString(), "100", "50");
        const QString semBomba = teste::mostraPrimeiroAceito(ctx, banco->db(), e);
        QVERIFY2(semBomba.isEmpty(), qPrintable(semBomba));
        QVERIFY(!principal.isEnabled());

        botao(ctx->fEquipSelecionado, "btnGravarSelec")->click();
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!selecao::ContextoSelecao::atual());
        QVERIFY(conjunto());
        QVERIFY(pagina1()->isVisible());
        QVERIFY(pagina2()->isHidden());
        QVERIFY(conjunto()->fPCQAX && conjunto()->fPCQAX->isHidden());
        QVERIFY(conjunto()->fDesenhosa && conjunto()->fDesenhosa->isHidden());
        QCOMPARE(pagina1()->cbNum_Proposta->currentText(), kNum);
        QCOMPARE(pagina1()->eVersao_Proposta->currentText(), kVer);
        QCOMPARE(pagina1()->cbLinha_Proposta->count(), 1);
        QCOMPARE(pagina1()->lblCli->text(), QString("Águas do Norte"));
        QVERIFY(!principal.isEnabled());

        // The line chosen: its header.
        escolhe(pagina1()->cbLinha_Proposta, "1");
        QVERIFY(pagina1()->linhaCarregada());
        QCOMPARE(pagina1()->lblMod->text(), QString("WQB-ETA"));
        QCOMPARE(pagina1()->lblQtd->text(), QString("2"));

        // "&Sair" releases the four forms together and gives the main window back.
        QPointer<QWidget> p1 = pagina1(), p2 = pagina2(), pcq = conjunto()->fPCQAX.data(),
                          des = conjunto()->fDesenhosa.data();
        botao(pagina1(), "btnSair")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(!p1 && !p2 && !pcq && !des);
        QVERIFY(principal.isEnabled());
    }

    // A demo line loaded, page 2, saved: the rows are those of the core for the pages' state; on
    // both databases.
    void carregaVaiAPagina2EGrava_data() { teste::linhasBanco(); }

    void carregaVaiAPagina2EGrava()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        QWidget principal;
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1", &principal);
        QVERIFY(!principal.isEnabled());
        QVERIFY2(mensagens.isEmpty(), mensagens.isEmpty() ? "" : qPrintable(mensagens.first().second));
        QVERIFY(p1->linhaCarregada());
        QCOMPARE(p1->eMotor_Rotacao->text(), QString("1800"));
        QCOMPARE(p1->eMotor_Frequencia->text(), QString("60"));
        QVERIFY(p1->cbMotor_Fabricante->count() > 0);

        // The first maker: the cascaded lists fill, a motor is found.
        escolhe(p1->cbMotor_Fabricante, p1->cbMotor_Fabricante->itemText(0));
        QVERIFY(p1->cbMotor_Potencia->count() > 0);
        QVERIFY(!p1->cbMotor_Potencia->currentText().isEmpty());
        QCOMPARE(p1->eNum_Polos->text(), QString("4"));

        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        QVERIFY(p1->isHidden());
        QCOMPARE(p2->Edit22->text(), kNum);
        QCOMPARE(p2->Edit21->text(), QString("1"));
        QCOMPARE(p2->lblMod->text(), QString("WQB-ETA"));
        QCOMPARE(p2->BitBtn5->text(), QString("&Gravar e Voltar"));
        QVERIFY(p2->BitBtn2->isVisible() && p2->BitBtn7->isVisible() && p2->btnSair->isVisible());
        QVERIFY(!p2->bPCQ->isEnabled());
        QVERIFY(p2->outros_[0].descricao->count() > 0);

        // Supervision and a gauge; an other item.
        grupo(p2, "RadioGroup6")->botao(0)->click();
        grupo(p2, "RadioGroup4")->botao(0)->click();
        p2->outros_[0].quantidade->setText("3");
        p2->outros_[0].descricao->setEditText("Válvula d'água");
        // What the core makes of the pages' state is what the save must write.
        p1->leTela();
        p2->leTela();
        QStringList esperadas;
        for (const Reg_Aces& r : linhasAcessorio(db::database(), p1->estado()))
            esperadas << r.ACESSORIO_PARA_BOMBA;
        esperadas.sort();
        mensagens.clear();
        botao(p2, "BitBtn5")->click();
        // The motor was chosen, the coupling left to choose: one box names the prices the save added
        // (the motor of the catalogue with its quantity and total, the line's new price) and says
        // what is left to choose, and nothing else.
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QVERIFY2(teste::caixaDePrecos(mensagens[0].second, 1), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nMOTOR: acrescentado, 2 × ")), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.contains(QStringLiteral("\nO item 1 passa de R$ 0,00 a R$ ")), qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.endsWith(QStringLiteral("\n\n") + kADefinir.arg(QStringLiteral("Luva Elástica (fabricante e modelo)"))),
                 qPrintable(mensagens[0].second));
        const auto palavras = [] {
            QStringList l;
            QSqlQuery q = db::exec(db::database(),
                                   "SELECT ACESSORIO_PARA_BOMBA FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                   "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 1 ORDER BY ACESSORIO_PARA_BOMBA",
                                   {kNum, kVer});
            while (q.next())
                l << q.value(0).toString();
            return l;
        }();
        QCOMPARE(palavras, esperadas);
        for (const char* p : {"BOMBA", "ACIONADOR", "SUPMONTAGEM", "MANOMETRO", "OUTROS1"})
            QVERIFY2(palavras.contains(QLatin1String(p)), p);
        QCOMPARE(db::scalar(banco->db(),
                            "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                            "ACESSORIO_PARA_BOMBA = 'OUTROS1'",
                            {kNum})
                     .toString(),
                 QString("Válvula d'água"));

        // Back on page 1, ready for the next line; loading the line again restores the choices.
        QVERIFY(p2->isHidden());
        QVERIFY(p1->isVisible());
        QVERIFY(p1->lblQtd->text().isEmpty());
        escolhe(p1->cbLinha_Proposta, "1");
        QCOMPARE(p1->estado().p2.supervisao, true);
        QCOMPARE(p1->estado().p2.outros[0].quantidade.toDouble(), 3.0);
        botao(p1, "BitBtn2")->click();
        QCOMPARE(grupo(p2, "RadioGroup6")->itemIndex(), 0);
        QCOMPARE(grupo(p2, "RadioGroup4")->itemIndex(), 0);

        // "&Excluir" asks, deletes the rows, names the prices it took out of the line and goes back
        // to the number.
        mensagens.clear();
        botao(p2, "BitBtn7")->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Confirmacao);
        QVERIFY2(mensagens[1].second.startsWith("Preços do item 1 mudados pela exclusão:\n"), qPrintable(mensagens[1].second));
        QVERIFY2(mensagens[1].second.contains("\nO item 1 passa de R$ "), qPrintable(mensagens[1].second));
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);
        QVERIFY(p2->isHidden());
        QVERIFY(p1->isVisible());
    }

    // Every demo line whose tests programme holds a row with the inspection "D" (by documents):
    // loaded and saved untouched through both pages, then its programme saved untouched; nothing is
    // refused and the "D" rows stay as stored, named under the boxes; on both databases.
    void linhasDemoComInspecaoPorDocumento_data() { teste::linhasBanco(); }

    void linhasDemoComInspecaoPorDocumento()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        struct Linha {
            QString numero, versao;
            int linha;
        };
        std::vector<Linha> linhas;
        {
            QSqlQuery q = db::exec(banco->db(),
                                   "SELECT DISTINCT P.NUM_PROPOSTA, P.VERSAO_PROPOSTA, P.LINHA_PROPOSTA FROM SIMPLES_PCQ P "
                                   "JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = "
                                   "P.VERSAO_PROPOSTA AND L.LINHA_PROPOSTA = P.LINHA_PROPOSTA WHERE P.TIPO_INSPECAO = 'D' "
                                   "AND L.TIPO_DATASHEET = 'H' ORDER BY 1, 2, 3");
            while (q.next())
                linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()});
        }
        QCOMPARE(linhas.size(), std::size_t(2)); // the main demo proposal's two lines
        const auto programa = [this](const Linha& l) {
            QStringList r;
            QSqlQuery q = db::exec(banco->db(),
                                   "SELECT TIPO_TESTE, TIPO_INSPECAO, DETALHE_INSPECAO FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? "
                                   "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? ORDER BY TIPO_TESTE",
                                   {l.numero, l.versao, l.linha});
            while (q.next())
                r << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
            return r;
        };
        for (const Linha& l : linhas) {
            const QString onde = QStringLiteral("%1 / %2 / %3").arg(l.numero, l.versao).arg(l.linha);
            const QStringList antes = programa(l);
            QWidget principal;
            abreHorizontal(&principal, l.numero, l.versao);
            TfAcesHoriz1* p1 = pagina1();
            QVERIFY(p1);
            escolhe(p1->cbLinha_Proposta, QString::number(l.linha));
            QVERIFY2(p1->linhaCarregada(), qPrintable(onde));
            botao(p1, "BitBtn2")->click();
            TfAcesHoriz2* p2 = pagina2();
            QVERIFY2(p2->isVisible(), qPrintable(onde));
            botao(p2, "BitBtn5")->click();
            // Saved untouched: no price changed; at most the rows the catalogue gives no price named.
            for (const auto& m : mensagens)
                for (const QString& l : m.second.split(QLatin1Char('\n')))
                    QVERIFY2(l.contains(QStringLiteral(": sem preço no catálogo (")), qPrintable(onde + ": " + m.second));
            mensagens.clear();
            QVERIFY2(p1->isVisible(), qPrintable(onde));
            QCOMPARE(programa(l), antes);

            // The programme shows the kept rows and saves untouched without losing them.
            escolhe(p1->cbLinha_Proposta, QString::number(l.linha));
            botao(p1, "BitBtn2")->click();
            QVERIFY2(p2->bPCQ->isEnabled(), qPrintable(onde));
            p2->bPCQ->click();
            TfPCQAX* pcq = conjunto()->fPCQAX;
            QVERIFY(pcq && pcq->isVisible());
            const auto* mantidas = pcq->findChild<QLabel*>("lblMantidas");
            QVERIFY(mantidas && mantidas->isVisibleTo(pcq));
            QVERIFY2(mantidas->text().contains("(D)"), qPrintable(mantidas->text()));
            pcq->btnGravarClick();
            QVERIFY2(mensagens.isEmpty(),
                     qPrintable(onde + ": " + (mensagens.isEmpty() ? QString() : mensagens.first().second)));
            QCOMPARE(programa(l), antes);
            botao(p2, "btnSair")->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!conjunto());
        }
    }

    // The lines of the demo's horizontal proposal as a user goes through them without typing: page 1
    // shows the electric driver and the guard material stored, and "Próxima", "Gravar e Voltar" keeps
    // them; page 1 is then left without an item, so "Próxima" asks for one instead of saving the
    // opening choices over the line; chosen again, a second untouched save writes exactly what the
    // first wrote. On both databases.
    void linhasDaPropostaDemoIntocadas_data() { teste::linhasBanco(); }

    void linhasDaPropostaDemoIntocadas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString numero = QStringLiteral("612NE00003");
        // Every row of the line's accessories, its HORIZONTAL row and its LINHA_PROPOSTA row.
        const auto linhas = [&](int item) {
            QStringList l;
            for (const char* tabela : {"ACESSORIO_LIN_PROPOSTA", "HORIZONTAL", "LINHA_PROPOSTA"}) {
                QSqlQuery q = db::exec(banco->db(),
                                       QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                                      "AND LINHA_PROPOSTA = ?").arg(QLatin1String(tabela)),
                                       {numero, item});
                while (q.next()) {
                    QString t = QLatin1String(tabela) + ':';
                    const QSqlRecord r = q.record();
                    for (int i = 0; i < r.count(); ++i)
                        t += ' ' + r.fieldName(i).toUpper() + '=' + r.value(i).toString();
                    l << t;
                }
            }
            l.sort();
            return l;
        };
        // A value of the line's row `chave`.
        const auto valor = [&](int item, const char* chave, const char* coluna) {
            return db::scalar(banco->db(),
                              QStringLiteral("SELECT %1 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                             "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?").arg(QLatin1String(coluna)),
                              {numero, item, QString::fromUtf8(chave)})
                .toString();
        };
        abreHorizontal(nullptr, numero, kVer);
        TfAcesHoriz1* p1 = pagina1();
        QVERIFY(p1);
        for (int item : {1, 2}) {
            const QString onde = QStringLiteral("%1 / 0 / %2").arg(numero).arg(item);
            const QString acionador = valor(item, "ACIONADOR", "CA5"), fornecimento = valor(item, "ACIONADOR", "CA6"),
                          material = valor(item, "LUVA ELASTICA", "CA4");
            escolhe(p1->cbLinha_Proposta, QString::number(item));
            QVERIFY2(p1->linhaCarregada(), qPrintable(onde));
            QCOMPARE(p1->rgTipoAcionador->itemIndex(), 0); // "Elétrico"
            QCOMPARE(p1->ComboBox2->currentText(), material);
            QStringList primeira;
            for (int vez = 0; vez < 2; ++vez) {
                mensagens.clear();
                botao(p1, "BitBtn2")->click();
                TfAcesHoriz2* p2 = pagina2();
                QVERIFY2(p2->isVisible(), qPrintable(onde));
                botao(p2, "BitBtn5")->click();
                // Saved untouched: no price changed; at most the rows the catalogue gives no price named.
                for (const auto& m : mensagens)
                    for (const QString& l : m.second.split(QLatin1Char('\n')))
                        QVERIFY2(l.contains(QStringLiteral(": sem preço no catálogo (")), qPrintable(onde + ": " + m.second));
                mensagens.clear();
                QVERIFY2(p1->isVisible(), qPrintable(onde));
                QCOMPARE(valor(item, "ACIONADOR", "CA5"), acionador);
                QCOMPARE(valor(item, "ACIONADOR", "CA6"), fornecimento);
                QCOMPARE(valor(item, "LUVA ELASTICA", "CA4"), material);
                if (vez == 0)
                    primeira = linhas(item);
                else
                    QCOMPARE(linhas(item), primeira);

                // Page 1 no longer shows the line: "Próxima" asks for the item and stays.
                QVERIFY(!p1->linhaCarregada());
                QVERIFY(p1->cbLinha_Proposta->currentText().isEmpty());
                QCOMPARE(p1->cbNum_Proposta->currentText(), numero);
                botao(p1, "BitBtn2")->click();
                QCOMPARE(mensagens.size(), 1);
                QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão 0.").arg(numero));
                QVERIFY(pagina2()->isHidden());
                QCOMPARE(linhas(item), primeira);
                escolhe(p1->cbLinha_Proposta, QString::number(item));
                QVERIFY2(p1->linhaCarregada(), qPrintable(onde));
            }
        }
    }

    // The one way every list box of the scope pages shows a value a stored row gave it: listed, it is
    // selected; listed in another spelling, its item shows the stored spelling; not listed, it is
    // added; the box reads the stored text back. The next value brings the box's own items back.
    void listaMostraOValorGuardado()
    {
        QComboBox c;
        const QStringList proprios{QStringLiteral("Aço Carbono"), QStringLiteral("Latão")};
        c.addItems(proprios);
        const auto itens = [&c] {
            QStringList l;
            for (int i = 0; i < c.count(); ++i)
                l << c.itemText(i);
            return l;
        };
        const struct {
            const char* guardado;
            QStringList itens;
            int indice;
        } casos[] = {
            {"AÇO CARBONO", {"AÇO CARBONO", "Latão"}, 0},
            {"Latão", proprios, 1},
            {"INOX 316", {"Aço Carbono", "Latão", "INOX 316"}, 2},
            {"Aço Carbono", proprios, 0},
            {"", proprios, -1},
            {"latao", {"Aço Carbono", "latao"}, 1},
        };
        for (const auto& k : casos) {
            const QString guardado = QString::fromUtf8(k.guardado);
            tela::escolheGuardado(&c, guardado);
            QCOMPARE(itens(), k.itens);
            QCOMPARE(c.currentIndex(), k.indice);
            QCOMPARE(c.currentText(), guardado);
        }
        // The catalogue lists of the pages: a stored value the list lacks is added after it.
        tela::mostraLista(&c, {"220", "440"}, QStringLiteral("220/380"));
        QCOMPARE(itens(), QStringList({"220", "440", "220/380"}));
        QCOMPARE(c.currentText(), QStringLiteral("220/380"));
        tela::mostraLista(&c, {"220", "440"}, QStringLiteral("440"));
        QCOMPARE(itens(), QStringList({"220", "440"}));
        QCOMPARE(c.currentText(), QStringLiteral("440"));
    }

    // "Gravar e Definir Preços" saves, ends the set and leaves the price sheet of the proposal, for
    // which the main window waits.
    void gravarEDefinirPrecos()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        QWidget principal;
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1", &principal);
        botao(p1, "BitBtn2")->click();
        QVERIFY(pagina2()->isVisible());
        botao(pagina2(), "BitBtn2")->click();
        // Page 1 as it opened: the save says the pump of a line without its code and the motor left to
        // choose are priced 0 for want of a catalogue price, and the motor and the coupling are left
        // to choose, in one box.
        QCOMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens[0].second.startsWith(
                     QStringLiteral("BOMBA: sem preço no catálogo (a linha não tem código da bomba): somado como 0, 2 × 0,00 = 0,00.\n")),
                 qPrintable(mensagens[0].second));
        QVERIFY2(mensagens[0].second.endsWith(QStringLiteral("\n\n") + kMotorELuva), qPrintable(mensagens[0].second));
        QVERIFY(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                      {kNum}) == 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        const QList<QWidget*> abertas = teste::janelasVisiveis(&principal);
        if (!abertas.isEmpty()) {
            QVERIFY(!principal.isEnabled());
            for (QWidget* w : abertas)
                w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(principal.isEnabled());
    }

    // The version the set was opened on comes first; another proposal opens on its highest version.
    void versoesDaProposta()
    {
        const QString outra = QStringLiteral("409SE00008");
        for (const QString& numero : {kNum, outra})
            for (const char* versao : {"0", "1", "2"})
                insereProposta(numero, QLatin1String(versao));
        abreHorizontal(nullptr, kNum, "1");
        TfAcesHoriz1* p1 = pagina1();
        QCOMPARE(p1->eVersao_Proposta->currentText(), QString("1"));
        QCOMPARE(p1->eVersao_Proposta->itemText(1), QString("2"));
        QCOMPARE(p1->eVersao_Proposta->itemText(2), QString("0"));
        escolhe(p1->cbNum_Proposta, outra);
        QCOMPARE(p1->eVersao_Proposta->currentText(), QString("2"));
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("2"));
        escolhe(p1->eVersao_Proposta, "0");
        QCOMPARE(sessao().Versao_Proposta_Atual, QString("0"));
        QCOMPARE(sessao().Num_Proposta_Atual, outra);
    }

    void proximaSemLinhaRecusa()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        abreHorizontal(nullptr, kNum, kVer);
        botao(pagina1(), "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        QVERIFY(pagina1()->isVisible());
        QVERIFY(pagina2()->isHidden());
    }

    // Opened from the menu with no current proposal, "&Próxima" says what to choose first and stays:
    // a role that reaches no proposal is told that (as its list says), the administrator to choose the
    // proposal; a proposal chosen, its item.
    void proximaSemPropostaDizOQueEscolher_data()
    {
        QTest::addColumn<bool>("consulta");
        QTest::newRow("consulta") << true;
        QTest::newRow("admin") << false;
    }
    void proximaSemPropostaDizOQueEscolher()
    {
        QFETCH(bool, consulta);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        if (consulta)
            teste::entraComo({QStringLiteral("consulta"), QStringLiteral("S"), QString()});
        abreHorizontal(nullptr, QString(), QString());
        TfAcesHoriz1* p1 = pagina1();
        QVERIFY(p1);
        const QString cargo = QStringLiteral("O seu cargo não dá acesso a propostas: a lista não mostra nenhuma.");
        QCOMPARE(p1->cbNum_Proposta->toolTip(), consulta ? cargo : QString());
        botao(p1, "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second, consulta ? cargo : QStringLiteral("Escolha primeiro a proposta."));
        QVERIFY(pagina2()->isHidden());
        if (consulta)
            return;
        mensagens.clear();
        escolhe(p1->cbNum_Proposta, kNum);
        botao(p1, "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão %2.").arg(kNum, kVer));
        QVERIFY(pagina2()->isHidden());
    }

    // "&Cancelar" of page 1 leaves no line chosen: "&Próxima" refuses, so nothing of the line
    // loaded before can be deleted from page 2. An engine driver keeps the motor lists usable.
    // A driver row of an earlier save holding the pump's speed: the page lists the catalogue's motors
    // of the line's synchronous speed, another maker fills every list, and the maker emptied is said
    // beside the maker and the power, each narrow list in a few words that fit, the whole reason in
    // its tip (the power's saying why it lists no power).
    void motoresDaRotacaoSincrona()
    {
        const QString numero = QStringLiteral("612NE00003");
        db::exec(banco->db(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA12 = '3500' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                              "LINHA_PROPOSTA = 1 AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'",
                 {numero});
        TfAcesHoriz1* p1 = abreNaLinha(numero, QStringLiteral("1"));
        QVERIFY(p1->linhaCarregada());
        QCOMPARE(p1->eMotor_Rotacao->text(), QStringLiteral("3500"));
        QVERIFY(p1->cbMotor_Potencia->count() > 1);
        QVERIFY(teste::motivoMostrado(p1->cbMotor_Potencia).isEmpty());
        escolhe(p1->cbMotor_Fabricante, QStringLiteral("WEG/STANDARD"));
        QCOMPARE(p1->eMotor_Rotacao->text(), QStringLiteral("3600"));
        QCOMPARE(p1->eNum_Polos->text(), QStringLiteral("2"));
        for (QComboBox* c : {p1->cbMotor_Potencia, p1->cbMotor_Protecao, p1->cbCarcaca, p1->cbMotor_Voltagem, p1->cbIsolacao,
                             p1->cbForma_Construtiva})
            QVERIFY2(!c->currentText().isEmpty(), qPrintable(c->objectName()));
        p1->cbMotor_Fabricante->setCurrentIndex(-1);
        emit p1->cbMotor_Fabricante->activated(-1);
        QCOMPARE(teste::motivoMostrado(p1->cbMotor_Fabricante), QStringLiteral("Escolha o fabricante do motor"));
        QCOMPARE(teste::motivoMostrado(p1->cbMotor_Potencia), QStringLiteral("Sem potências: escolha primeiro o fabricante do motor"));
        QCOMPARE(p1->cbMotor_Potencia->placeholderText(), QStringLiteral("Nenhuma"));
        QVERIFY(mensagens.isEmpty());
    }

    // A 50 Hz line at 740 rpm turns a 750 rpm motor, which no coupling class takes (they start at
    // 960 rpm): the model list says so, before and after a maker is chosen, whole where it is on a
    // 1366 × 768 screen.
    void luvaSemClasseDizPorqueInteiro()
    {
        teste::Tela1366 tela;
        insereProposta(kNum);
        insereLinha(kNum, 1);
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET FREQUENCIA = '50', ROTACAO_NOMINAL = 740 WHERE NUM_PROPOSTA = ?", {kNum});
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        p1->showMaximized();
        QCOMPARE(p1->eMotor_Rotacao->text(), QStringLiteral("750"));
        escolhe(p1->cbMotor_Fabricante, QStringLiteral("WEG/STANDARD"));
        QVERIFY(p1->cbMotor_Potencia->count() > 0);
        QVERIFY(!p1->cbMotor_Voltagem->currentText().isEmpty());
        const QString semClasse = QStringLiteral("Nenhuma luva para um motor de 750 rpm: as luvas do catálogo têm classes de "
                                                 "rotação de 960 a 3500 rpm, e nenhuma serve a essa rotação");
        QCOMPARE(p1->ComboBox1->toolTip(), semClasse);
        QVERIFY(p1->cbLuv_Fabr->count() > 0);
        for (int i = 0; i < p1->cbLuv_Fabr->count(); ++i) {
            escolhe(p1->cbLuv_Fabr, p1->cbLuv_Fabr->itemText(i));
            QCOMPARE(p1->ComboBox1->count(), 0);
            QCOMPARE(teste::motivoInteiroNaTela(p1->ComboBox1), semClasse);
        }
        const QString fora = teste::foraDaTela(p1, QStringLiteral("escopo_horizontal_luva_sem_classe"));
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QVERIFY(mensagens.isEmpty());
    }

    void cancelarDeixaSemLinha()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1", nullptr);
        QVERIFY(p1->linhaCarregada());
        p1->rgTipoAcionador->setItemIndex(2); // "À Diesel"
        QVERIFY(p1->cbMotor_Fabricante->isEnabled());
        QVERIFY(p1->cbMotor_Potencia->isEnabled());
        QVERIFY(p1->eMotor_Modelo->isEnabled());
        botao(p1, "BitBtn3")->click(); // "&Cancelar"
        QVERIFY(!p1->linhaCarregada());
        mensagens.clear();
        botao(p1, "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Escolha primeiro o item da proposta %1 versão 0.").arg(kNum));
        QVERIFY(pagina2()->isHidden());
    }

    // "Sem Motor" unticks the driver; a motor supplied again takes back the driver it had: an electric
    // one shows the line's frequency at once and its maker lists powers, without "Elétrico" ticked
    // again; an engine keeps its model field open.
    void motorDeNovoDepoisDeSemMotor_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<int>("acionador");
        QTest::addColumn<int>("fornecimento");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-electric, Motor WQB").c_str()) << b << 0 << 0;
            QTest::newRow((b + "-diesel, client's motor").c_str()) << b << 2 << 1;
        }
    }
    void motorDeNovoDepoisDeSemMotor()
    {
        QFETCH(std::string, backend);
        QFETCH(int, acionador);
        QFETCH(int, fornecimento);
        EXIGE_BANCO(backend);
        banco.reset();
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        QVERIFY(p1->linhaCarregada());
        grupo(p1, "rgTipoAcionador")->botao(acionador)->click();
        grupo(p1, "rgFornecMotor")->botao(3)->click(); // "Sem Motor"
        QCOMPARE(p1->rgTipoAcionador->itemIndex(), -1);
        QVERIFY(p1->eMotor_Frequencia->text().isEmpty());
        QVERIFY(!p1->cbMotor_Fabricante->isEnabled());
        grupo(p1, "rgFornecMotor")->botao(fornecimento)->click();
        QCOMPARE(p1->rgTipoAcionador->itemIndex(), acionador);
        QVERIFY(p1->cbMotor_Fabricante->isEnabled());
        QVERIFY(p1->cbMotor_Fabricante->count() > 0);
        escolhe(p1->cbMotor_Fabricante, QStringLiteral("WEG/STANDARD"));
        if (acionador == 0) {
            QCOMPARE(p1->eMotor_Frequencia->text(), QStringLiteral("60"));
            QVERIFY(p1->cbMotor_Potencia->count() > 0);
            QVERIFY(!p1->cbMotor_Potencia->currentText().isEmpty());
            QVERIFY(!p1->cbMotor_Voltagem->currentText().isEmpty());
        } else {
            QVERIFY(p1->eMotor_Frequencia->text().isEmpty());
            QVERIFY(p1->eMotor_Modelo->isEnabled());
        }
        QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.isEmpty() ? QString() : mensagens.front().second));
    }

    // A line of another family, and one made outside the selection, are refused, also right after
    // a horizontal line was loaded; "&Próxima" refuses then too.
    void linhaDeOutraFamiliaRecusada()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        insereLinha(kNum, 2, "V", "A", "WQB-VT");
        insereLinha(kNum, 3, "H", "F");
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        QVERIFY(p1->linhaCarregada());
        QCOMPARE(p1->cbLinha_Proposta->count(), 3);

        mensagens.clear();
        escolhe(p1->cbLinha_Proposta, "2");
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Informacao);
        QCOMPARE(mensagens[0].second, QString("TipoDataSheet não é Horizontal."));
        QVERIFY(!p1->linhaCarregada());
        QCOMPARE(p1->lblMod->text(), QString("WQB-VT"));
        QCOMPARE(sessao().Tipo_Datasheet_Atual, QString("V"));
        botao(p1, "BitBtn2")->click();
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[1].second, QString("DataSheet da Proposta Inexistente!"));
        QVERIFY(pagina2()->isHidden());

        escolhe(p1->cbLinha_Proposta, "1");
        QVERIFY(p1->linhaCarregada());
        mensagens.clear();
        escolhe(p1->cbLinha_Proposta, "3");
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, QString("Este item não foi feito no Vortiga."));
        QVERIFY(!p1->linhaCarregada());
        botao(p1, "BitBtn2")->click();
        QVERIFY(pagina2()->isHidden());
    }

    // The designer's proposal: "Finalizar" instead of "&Gravar e Voltar", no price, delete, exit,
    // tests or drawings buttons; "Finalizar" saves, ends the set and exports when the setting says so.
    void modoProjetista()
    {
        QVERIFY(projetoComUmaLinha("Adutora Norte", "Eng. Marta"));
        ConfiguracaoLocal cfg = exportacaoLigada();

        QWidget principal;
        TfAcesHoriz1* p1 = abreNaLinha(propostas::kNumProjeto, "1", &principal);
        QCOMPARE(p1->cbNum_Proposta->currentText(), propostas::kNumProjeto);
        QVERIFY(p1->linhaCarregada());
        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        QVERIFY(p2->isVisible());
        QCOMPARE(p2->BitBtn5->text(), QString("Finalizar"));
        for (const char* b : {"BitBtn2", "BitBtn7", "btnSair", "bPCQ", "bDesenhos"})
            QVERIFY2(botao(p2, b)->isHidden(), b);
        QVERIFY(!grupo(p2, "RadioGroup1")->isEnabled());
        QVERIFY(!grupo(p2, "rgDesenhos")->isEnabled());

        mensagens.clear();
        botao(p2, "BitBtn5")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].second, kMotorELuva);
        QVERIFY(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}) > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(principal.isEnabled());
        // The drawing office has the line.
        const QSqlDatabase desenhos = abreBancoDesenhos();
        QCOMPARE(db::scalar(desenhos, "SELECT MODELO FROM PROPOSTAS WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 1",
                            {propostas::kNumProjeto})
                     .toString(),
                 QString("WQB-ETA"));
        cfg.exportaDesenhos = "N";
        gravaConfiguracaoLocal(cfg);
    }

    // An export that fails says why; the scope is saved all the same and the set ends.
    void projetistaComExportacaoQueFalha()
    {
        QVERIFY(projetoComUmaLinha("Adutora Sul", "Eng. Rui"));
        ConfiguracaoLocal cfg = exportacaoLigada();
        const QString aliases = db::aliasFile();
        QFile::remove(aliases + ".guardado");
        const bool tinha = QFile::exists(aliases) && QFile::copy(aliases, aliases + ".guardado");
        {
            QSettings s(aliases, QSettings::IniFormat);
            s.setValue("desenhos/driver", "QPSQL");
            s.setValue("desenhos/host", "127.0.0.1");
            s.setValue("desenhos/port", 1);
            s.setValue("desenhos/database", "desenhos");
            s.setValue("desenhos/user", "ninguem");
        }
        db::closeAlias(db::kAliasDesenhos);

        TfAcesHoriz1* p1 = abreNaLinha(propostas::kNumProjeto, "1");
        botao(p1, "BitBtn2")->click();
        mensagens.clear();
        botao(pagina2(), "BitBtn5")->click();
        // What was left to choose, then why the export failed.
        QCOMPARE(mensagens.size(), 2);
        QCOMPARE(mensagens[0].second, kMotorELuva);
        QCOMPARE(mensagens[1].first, ui::TipoMensagem::Erro);
        QVERIFY2(mensagens[1].second.contains("banco de desenhos"), qPrintable(mensagens[1].second));
        QVERIFY(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {propostas::kNumProjeto}) > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());

        db::closeAlias(db::kAliasDesenhos);
        QFile::remove(aliases);
        if (tinha)
            QFile::rename(aliases + ".guardado", aliases);
        cfg.exportaDesenhos = "N";
        gravaConfiguracaoLocal(cfg);
    }

    // The captions of both pages in each language: every caption has its dictionary row, and in
    // Spanish and English no caption stays in Portuguese where the row translates it.
    void tresIdiomas_data() { teste::linhasIdioma(); }

    void tresIdiomas()
    {
        QFETCH(int, idioma);
        const teste::Dicionario dicionario = teste::dicionario(banco->db());
        insereProposta(kNum);
        insereLinha(kNum, 1);
        // A tag that is also a word of the dictionary is a value: it is shown as typed.
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET TAG = 'Bomba' WHERE NUM_PROPOSTA = ?", {kNum});
        QVERIFY(dicionario.contains("Bomba"));
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        ui::Traduz_Form(p2);
        ui::Traduz_Form(p1);
        QCOMPARE(p1->lblTag->text(), QString("Bomba"));
        QCOMPARE(p2->lblTag->text(), QString("Bomba"));
        // Values shown in the header are not captions.
        QStringList semLinha;
        const QStringList emPortugues = teste::legendasErradas({p1, p2}, dicionario, idioma, semLinha,
                                                               {"lblCli", "lblTag", "lblQtd", "lblMod", "lblTam"});
        QVERIFY2(semLinha.isEmpty(), qPrintable("no dictionary row: " + semLinha.join(" | ")));
        QVERIFY2(emPortugues.isEmpty(), qPrintable(emPortugues.join(" | ")));
        // The save button of the designer's road has its row too.
        QVERIFY(dicionario.contains("Finalizar"));
        for (const char* m : {"DataSheet da Proposta Inexistente!", "Este item não foi feito no Vortiga.",
                              "TipoDataSheet não é Horizontal.", "Os dados não estam Gravados.", "Confirma Exclusão?",
                              "Tipo de Base deve ser Estrutural!"})
            QVERIFY2(dicionario.contains(QString::fromUtf8(m)), m);
        sessao().Idioma_Sistema = 0;
    }

    // "Voltar" warns and keeps the choices; after the tests programme's own delete, page 2 comes
    // back with "Sem" tests and "&PCQ" disabled, without a question.
    void voltarEExclusaoDoProgramaDeTestes()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        grupo(p2, "RadioGroup6")->botao(0)->click();
        grupo(p2, "RadioGroup1")->botao(0)->click();
        QVERIFY(p2->bPCQ->isEnabled());
        mensagens.clear();
        botao(p2, "BitBtn1")->click();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens[0].first, ui::TipoMensagem::Aviso);
        QCOMPARE(mensagens[0].second, QString("Os dados não estam Gravados."));
        QVERIFY(p2->isHidden());
        QVERIFY(p1->isVisible());
        QCOMPARE(conta("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?", {kNum}), 0);

        // Back on page 2 the choices stand; "&PCQ" shows the programme on the line of the header.
        TfPCQAX* pcq = conjunto()->fPCQAX;
        botao(p1, "BitBtn2")->click();
        QCOMPARE(grupo(p2, "RadioGroup6")->itemIndex(), 0);
        QCOMPARE(grupo(p2, "RadioGroup1")->itemIndex(), 0);
        sessao().Linha_Proposta_Atual.clear();
        botao(p2, "bPCQ")->click();
        QVERIFY(pcq->isVisible());
        QCOMPARE(sessao().Linha_Proposta_Atual, QString("1"));
        QCOMPARE(sessao().Qtd_Bombas_Atual, QString("2"));
        QCOMPARE(sessao().Tag_Atual, QString("B-1"));
        // Its own "Excluir": page 2 shows "Sem" at once, and again after it is shown anew.
        mensagens.clear();
        botao(pcq, "btnExcluir")->click();
        QVERIFY(!pcq->isVisible());
        QCOMPARE(grupo(p2, "RadioGroup1")->itemIndex(), 1);
        QVERIFY(!p2->bPCQ->isEnabled());
        mensagens.clear();
        p2->hide();
        p2->show();
        QCOMPARE(grupo(p2, "RadioGroup1")->itemIndex(), 1);
        QVERIFY(!p2->bPCQ->isEnabled());
        QVERIFY(mensagens.isEmpty());
    }

    // The "Escopo" menu of the main window: the set opens on the session's proposal and the main
    // window waits until the set is released.
    void menuEscopoDaJanelaPrincipal()
    {
        insereProposta(kNum);
        insereLinha(kNum, 1);
        app::TTela_Inicio w;
        QVERIFY(w.FormShow());
        w.FormActivate();
        QVERIFY(w.item("Horizontais1")->isEnabled());
        sessao().Num_Proposta_Atual = kNum;
        w.item("Horizontais1")->trigger();
        QVERIFY(conjunto());
        QVERIFY(pagina1()->isVisible());
        QCOMPARE(pagina1()->cbNum_Proposta->currentText(), kNum);
        QVERIFY(!w.isEnabled());
        // The command again brings the open set forward instead of a second one.
        ConjuntoEscopo* aberto = conjunto();
        w.setEnabled(true);
        w.item("Horizontais1")->trigger();
        QCOMPARE(conjunto(), aberto);
        pagina1()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!conjunto());
        QVERIFY(w.isEnabled());
        // The price sheet opens from its command; the main window waits for it when there is one.
        w.item("Preos1")->trigger();
        const QList<QWidget*> abertas = teste::janelasVisiveis(&w);
        if (!abertas.isEmpty()) {
            QVERIFY(!w.isEnabled());
            for (QWidget* janela : abertas)
                janela->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(w.isEnabled());
        QVERIFY(mensagens.isEmpty());
    }

    // Both pages fit a 1366 x 768 screen with every button reachable, in each language
    // (screenshots with VORTIGA_CAPTURAS).
    void cabemNaTela_data() { tresIdiomas_data(); }

    void cabemNaTela()
    {
        QFETCH(int, idioma);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const QString sufixo = teste::kSufixosIdioma.value(idioma);
        teste::Tela1366 tela;
        insereProposta(kNum);
        insereLinha(kNum, 1);
        TfAcesHoriz1* p1 = abreNaLinha(kNum, "1");
        escolhe(p1->cbMotor_Fabricante, p1->cbMotor_Fabricante->itemText(0));
        // A coupling of the first maker for that motor: its models and the weight of the first.
        QVERIFY(p1->cbLuv_Fabr->count() > 0);
        escolhe(p1->cbLuv_Fabr, p1->cbLuv_Fabr->itemText(0));
        QVERIFY(p1->ComboBox1->count() > 0);
        QCOMPARE(p1->ComboBox1->currentIndex(), 0);
        QVERIFY(!p1->ePesoLuva->text().isEmpty());
        QCoreApplication::processEvents();
        const QString fora1 = teste::foraDaTela(p1, "escopo_horizontal_1_" + sufixo);
        QVERIFY2(fora1.isEmpty(), qPrintable(fora1));
        p1->showMaximized();
        botao(p1, "BitBtn2")->click();
        // A mechanical seal: the seal fields open, the packing ones close.
        TfAcesHoriz2* p2 = pagina2();
        QVERIFY(p2->cbMaterial_Gaxeta->isEnabled());
        QVERIFY(!p2->eFabricante_Selo->isEnabled());
        grupo(p2, "rgVedacao")->botao(1)->click();
        QVERIFY(!p2->cbMaterial_Gaxeta->isEnabled());
        QVERIFY(p2->eFabricante_Selo->isEnabled());
        QVERIFY(grupo(p2, "rgTipo_Selo")->isEnabled());
        grupo(p2, "rgTipo_Selo")->botao(1)->click();
        QCoreApplication::processEvents();
        const QString fora2 = teste::foraDaTela(pagina2(), "escopo_horizontal_2_" + sufixo);
        QVERIFY2(fora2.isEmpty(), qPrintable(fora2));
        sessao().Idioma_Sistema = 0;
    }

    // In each language, on a 1366 x 768 screen, what the pages show as the user chooses is whole, and
    // in Spanish and English in the language: with the motor's maker emptied, the maker's and the
    // power's reasons read whole and the power's says why the powers are missing; with the motor
    // chosen and no coupling maker, the coupling model list's reason reads whole; a packing's execution description and the
    // standard seals' data sheets, from the catalogue, read in the language.
    void paginasNoIdiomaInteiras_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("pt") << 0;
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
    }

    void paginasNoIdiomaInteiras()
    {
        QFETCH(int, idioma);
        sessao().Idioma_Sistema = static_cast<quint8>(idioma);
        const auto volta = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        teste::Tela1366 tela;
        const teste::Dicionario dic = teste::dicionario(banco->db());
        const teste::ComoDigitado digitado = teste::comoDigitado(banco->db(), idioma);
        const ConsultasDicionario notas;
        teste::Consultado consultado;
        // A page as the screen shows it, laid out.
        auto naTela = [](QWidget* pagina) {
            pagina->show();
            QCoreApplication::processEvents();
            pagina->resize(teste::kTela1366.size().shrunkBy(ui::kMolduraJanela));
            pagina->layout()->activate();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents(); // what the resize asked for
        };
        insereProposta(kNum);
        insereLinha(kNum, 1);
        // A liquid of the catalogue, whose standard seal the page offers.
        db::exec(banco->db(), "UPDATE LINHA_PROPOSTA SET LIQUIDO_BOMBEAR = 'Água limpa' WHERE NUM_PROPOSTA = ?", {kNum});
        TfAcesHoriz1* p1 = abreNaLinha(kNum, QStringLiteral("1"));
        QVERIFY(p1->linhaCarregada());
        escolhe(p1->cbMotor_Fabricante, p1->cbMotor_Fabricante->itemText(0));
        p1->cbMotor_Fabricante->setCurrentIndex(-1);
        emit p1->cbMotor_Fabricante->activated(-1);
        naTela(p1);
        // The interface's own language has no foreign words to find; its captions read whole too.
        const bool estrangeiro = idioma != 0;
        QStringList falhas = teste::rotulosCortados(p1);
        if (estrangeiro)
            falhas << teste::foraDoIdioma(p1, dic, idioma, digitado, notas, consultado);
        // The power list says why it lists no power, not what the maker's list asks.
        const QString dicaPotencia = p1->cbMotor_Potencia->toolTip();
        const QString dicaFabricante = p1->cbMotor_Fabricante->toolTip();
        escolhe(p1->cbMotor_Fabricante, p1->cbMotor_Fabricante->itemText(0));
        // The motor chosen, the coupling's maker not: the model list says so, whole.
        naTela(p1);
        QVERIFY(!teste::motivoMostrado(p1->ComboBox1).isEmpty());
        falhas << teste::rotulosCortados(p1);
        botao(p1, "BitBtn2")->click();
        TfAcesHoriz2* p2 = pagina2();
        grupo(p2, "rgVedacao")->botao(0)->click();
        escolhe(p2->cbExecucao_Gaxeta, QStringLiteral("1"));
        naTela(p2);
        QVERIFY(!p2->mTexto_Gaxeta->toPlainText().isEmpty());
        if (estrangeiro)
            falhas << teste::foraDoIdioma(p2, dic, idioma, digitado, notas, consultado);
        grupo(p2, "rgVedacao")->botao(1)->click();
        grupo(p2, "rgTipo_Selo")->botao(1)->click();
        naTela(p2);
        QVERIFY(p2->cbFicha_Tec_Selo->count() > 0);
        falhas << teste::rotulosCortados(p2);
        if (estrangeiro)
            falhas << teste::foraDoIdioma(p2, dic, idioma, digitado, notas, consultado);
        falhas.removeDuplicates();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY(!dicaPotencia.isEmpty());
        QVERIFY2(dicaPotencia != dicaFabricante, qPrintable(dicaPotencia));
    }
};

QTEST_MAIN(TstEscopoHorizontal)
#include "tst_escopo_horizontal.moc"
