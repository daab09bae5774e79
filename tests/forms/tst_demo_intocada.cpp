// The demo database is what the program's own roads store: every line of every hand-written demo
// proposal (and a few of the proposals generated for the management reports) is walked through
// each road a user runs without typing: the scope set of its family ("Próxima", "Gravar e Voltar",
// twice in a row), its data sheet saved untouched, the manual editor ("Gravar") for a line made by
// it (the demo has none of its own: the editors first save one line each, as they do) or on a data
// sheet ("M") of a family it takes (a line whose priced rows it cannot show it refuses as it opens,
// saying why), the price
// build-up sheet printed to a file (which writes the sheets back first) and the follow-up sheet's
// item save. Lines made outside the program ("F") are refused by the scope sets, the data sheets
// and the editors; every other line holds what its scope set writes, so that its first untouched
// save changes nothing too; a line of a registered proposal that its scope set refuses to save is a
// failure. After each
// road the fifteen tables of the proposal hold exactly what they held; a difference names the
// table, the row's key and the column, from what to what. One more road types a price on the price
// build-up sheet for each row the scope saves do not price (the other items of every family, every
// row of a package line), writes it back, then walks the scope sets of those lines: the prices
// stay. On SQLite and PostgreSQL, each road on its own copy of the demo database.
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/EditorManual.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "pricing/PlanilhaPrecos.h"
#include "print/Impressao.h"
#include "proposals/Tabelas.h"
#include "scope/AbrePrecos.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Conjuntos.h"
#include "scope/Precos.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/FolhaIntocada.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/LinhasManuais.h"
#include "ui/Mensagens.h"
#include "vendas/CadFap.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPushButton>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace vortiga;
using escopo::Conjunto;
using escopo::ConjuntoEscopo;

namespace {

// A stored value as text: NULL apart, numbers with every digit, dates in ISO.
QString comoTexto(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("<NULL>");
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODate);
    default:
        return v.toString();
    }
}

using Linha = std::map<QString, QString>;              // column -> value
using Tabela = std::map<QString, Linha>;               // key -> row
struct Retrato {
    std::map<QString, Tabela> tabelas; // the rows of one proposal version, per table
    std::map<QString, int> totais;     // the rows of each whole table
};

// The primary key's columns of `tabela`; empty when it has none.
QStringList colunasChave(const QSqlDatabase& d, const QString& tabela)
{
    static std::map<QString, QStringList> cache;
    const auto it = cache.find(tabela);
    if (it != cache.end())
        return it->second;
    QSqlIndex i = d.primaryIndex(tabela);
    if (i.isEmpty())
        i = d.primaryIndex(tabela.toLower());
    QStringList l;
    for (int c = 0; c < i.count(); ++c)
        l << i.fieldName(c).toUpper();
    cache[tabela] = l;
    return l;
}

// Every row of the version `numero` / `versao` in the fifteen proposal tables, by key, and the row
// count of each whole table.
Retrato retrata(const QSqlDatabase& d, const QString& numero, const QString& versao)
{
    Retrato r;
    for (const QString& t : propostas::tabelasProposta()) {
        r.totais[t] = db::scalar(d, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt();
        const QStringList chave = colunasChave(d, t);
        Tabela& tabela = r.tabelas[t];
        std::map<QString, std::vector<Linha>> porChave;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t),
                               {numero, versao});
        while (q.next()) {
            Linha l;
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                l[rec.fieldName(i).toUpper()] = comoTexto(rec.value(i));
            QStringList partes;
            for (const QString& c : chave)
                if (c != QLatin1String("NUM_PROPOSTA") && c != QLatin1String("VERSAO_PROPOSTA"))
                    partes << c + QLatin1Char('=') + l[c];
            porChave[partes.join(QLatin1Char(' '))].push_back(l);
        }
        // Rows that share a key (a table without one) are told apart by their order.
        for (auto& [k, linhas] : porChave) {
            if (linhas.size() == 1) {
                tabela[k] = linhas.front();
                continue;
            }
            const auto texto = [](const Linha& l) {
                QString s;
                for (const auto& [c, v] : l)
                    s += v + QLatin1Char('|');
                return s;
            };
            std::sort(linhas.begin(), linhas.end(), [&](const Linha& a, const Linha& b) { return texto(a) < texto(b); });
            for (size_t i = 0; i < linhas.size(); ++i)
                tabela[k + QStringLiteral(" #%1").arg(i + 1)] = linhas[i];
        }
    }
    return r;
}

// What differs: "TABLE [key] COLUMN: before -> after", rows gone or added, whole tables that grew
// or shrank.
QStringList diferencas(const Retrato& antes, const Retrato& depois)
{
    QStringList r;
    for (const auto& [t, linhas] : antes.tabelas) {
        const Tabela& outras = depois.tabelas.at(t);
        for (const auto& [k, l] : linhas) {
            const auto o = outras.find(k);
            if (o == outras.end()) {
                r << QStringLiteral("%1 [%2]: row deleted").arg(t, k);
                continue;
            }
            for (const auto& [c, v] : l) {
                const QString novo = o->second.count(c) ? o->second.at(c) : QStringLiteral("<absent>");
                if (novo != v)
                    r << QStringLiteral("%1 [%2] %3: %4 -> %5").arg(t, k, c, v, novo);
            }
        }
        for (const auto& [k, l] : outras)
            if (!linhas.count(k)) {
                QStringList valores;
                for (const auto& [c, v] : l)
                    if (v != QLatin1String("<NULL>"))
                        valores << c + QLatin1Char('=') + v;
                r << QStringLiteral("%1 [%2]: row added (%3)").arg(t, k, valores.join(QStringLiteral(", ")));
            }
    }
    for (const auto& [t, n] : antes.totais)
        if (depois.totais.at(t) != n)
            r << QStringLiteral("%1: %2 rows in the whole table -> %3").arg(t).arg(n).arg(depois.totais.at(t));
    return r;
}

struct LinhaDemo {
    int linha = 0;
    QString familia, selecao, modelo;
};

struct PropostaDemo {
    QString numero, versao, status;
    std::vector<LinhaDemo> linhas;
};

// The roads walked.
enum class Estrada { Escopo, Folha, Manual, Precos, Fap, PrecoDigitado };
const char* nome(Estrada e)
{
    switch (e) {
    case Estrada::Escopo: return "scope set";
    case Estrada::Folha: return "data sheet";
    case Estrada::Manual: return "manual editor";
    case Estrada::Precos: return "price build-up print";
    case Estrada::Fap: return "follow-up item save";
    case Estrada::PrecoDigitado: return "scope set after prices typed on the sheet";
    }
    return "";
}

// The line list of the first page of a scope set, by its family.
const char* listaDeLinhas(Conjunto c)
{
    switch (c) {
    case Conjunto::Horizontal:
    case Conjunto::Vertical: return "cbLinha_Proposta";
    case Conjunto::Submersivel: return "DBLookupComboBox2";
    case Conjunto::Submersa: return "DBLOOKUPCOMBOBOX2";
    case Conjunto::Polpa: return "dblcbLinha_Proposta";
    default: return nullptr;
    }
}

// The visible, enabled button captioned `legenda` on a page of the set; nullptr when none.
QPushButton* botaoDoConjunto(ConjuntoEscopo* c, const QString& legenda)
{
    if (!c)
        return nullptr;
    for (QWidget* p : {c->pagina1.data(), c->pagina2.data()}) {
        if (!p || !p->isVisible())
            continue;
        for (QPushButton* b : p->findChildren<QPushButton*>())
            if (b->text() == legenda && b->isVisibleTo(p) && b->isEnabled())
                return b;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Estrada)

class TstDemoIntocada : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    QTemporaryDir pasta;
    QStringList falhas;
    std::map<Estrada, int> percorridas;
    std::set<Conjunto> conjuntosDigitados;
    QString onde;

    QSqlDatabase d() const { return banco->db(); }

    // The hand-written demo proposals (those of the management reports are recognised by their
    // comment) with their lines, and three of the generated ones: the first, the last and a revised
    // one.
    std::vector<PropostaDemo> propostasDemo() const
    {
        std::vector<std::pair<QString, QString>> chaves;
        {
            QSqlQuery q = db::exec(d(), "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA IS "
                                        "NULL OR COMENTARIOS_PROPOSTA NOT LIKE ? ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA",
                                   {QStringLiteral("%relatórios gerenciais%")});
            while (q.next())
                chaves.push_back({q.value(0).toString(), q.value(1).toString()});
        }
        {
            QSqlQuery q = db::exec(d(), "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ? "
                                        "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA",
                                   {QStringLiteral("%relatórios gerenciais%")});
            std::vector<std::pair<QString, QString>> geradas;
            while (q.next())
                geradas.push_back({q.value(0).toString(), q.value(1).toString()});
            if (!geradas.empty()) {
                chaves.push_back(geradas.front());
                chaves.push_back(geradas.back());
                const auto revista = std::find_if(geradas.begin(), geradas.end(),
                                                  [](const auto& k) { return k.second != QLatin1String("0"); });
                if (revista != geradas.end())
                    chaves.push_back(*revista);
            }
        }
        std::vector<PropostaDemo> r;
        for (const auto& [numero, versao] : chaves) {
            PropostaDemo p{numero, versao,
                           db::scalar(d(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                      {numero, versao})
                               .toString()
                               .trimmed(),
                           {}};
            QSqlQuery q = db::exec(d(), "SELECT LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO FROM LINHA_PROPOSTA "
                                        "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA",
                                   {numero, versao});
            while (q.next())
                p.linhas.push_back({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                                    q.value(3).toString()});
            r.push_back(p);
        }
        return r;
    }

    // Runs `estrada` on the version `p` (line `l`, when the road works on one line) and records what
    // it changed and the error dialogs it showed.
    template <typename F>
    void percorre(Estrada estrada, const PropostaDemo& p, const LinhaDemo* l, F&& f)
    {
        onde = QStringLiteral("%1 / %2").arg(p.numero, p.versao);
        if (l)
            onde += QStringLiteral(" / item %1 (%2 %3, %4)").arg(l->linha).arg(l->familia, l->modelo, l->selecao);
        onde += QStringLiteral(", ") + QLatin1String(nome(estrada));
        const Retrato antes = retrata(d(), p.numero, p.versao);
        mensagens.clear();
        f();
        const QStringList dif = diferencas(antes, retrata(d(), p.numero, p.versao));
        QStringList erros;
        for (const auto& [tipo, texto] : mensagens)
            if (tipo == ui::TipoMensagem::Erro)
                erros << texto;
        if (!dif.isEmpty())
            falhas << onde + QStringLiteral(":\n    ") + dif.join(QStringLiteral("\n    ")) +
                          (mensagens.isEmpty() ? QString() : QStringLiteral("\n    dialogs: ") + teste::textos(mensagens));
        // A refusal (an issued proposal, an item without a value) writes nothing: only noted.
        if (!erros.isEmpty())
            qInfo("%s: refused: %s", qPrintable(onde), qPrintable(erros.join(QStringLiteral(" | "))));
        ++percorridas[estrada];
    }

    // The line chosen on the first page of the set, as the user picks it.
    static bool escolheLinha(ConjuntoEscopo* c, int linha)
    {
        const char* lista = listaDeLinhas(c->familia());
        auto* combo = lista && c->pagina1 ? c->pagina1->findChild<QComboBox*>(QLatin1String(lista)) : nullptr;
        if (!combo)
            return false;
        int i = combo->findText(QString::number(linha));
        if (i < 0)
            i = combo->findData(linha);
        if (i < 0)
            return false;
        teste::escolhe(combo, i);
        return true;
    }

    // Opens the set of the line's family on the line, as the line's save or the menu does.
    static ConjuntoEscopo* abreNaLinha(Conjunto familia, QWidget* principal, const PropostaDemo& p, const LinhaDemo& l)
    {
        Sessao& s = sessao();
        s.Num_Proposta_Atual = p.numero;
        s.Versao_Proposta_Atual = p.versao;
        s.Linha_Proposta_Atual = QString::number(l.linha);
        ConjuntoEscopo* c = escopo::abreConjunto(familia, principal, p.numero, p.versao, false, l.linha);
        if (c && familia == Conjunto::Polpa)
            escolheLinha(c, l.linha);
        return c;
    }

    // "Próxima" then "Gravar e Voltar" on the set, twice; the second time on what the first page
    // shows after the first save, the line chosen again only when the page asks for one.
    void escopoDaLinha(const PropostaDemo& p, const LinhaDemo& l, Estrada estrada = Estrada::Escopo)
    {
        const Conjunto familia = escopo::conjuntoDaLinha(l.familia, l.modelo);
        if (familia == Conjunto::Nenhum)
            return;
        QWidget principal;
        for (int vez = 1; vez <= 2; ++vez) {
            percorre(estrada, p, &l, [&] {
                onde += QStringLiteral(" (save %1)").arg(vez);
                ConjuntoEscopo* c = ConjuntoEscopo::atual(familia);
                if (!c)
                    c = abreNaLinha(familia, &principal, p, l);
                if (!c) {
                    falhas << onde + QStringLiteral(": the set did not open");
                    return;
                }
                if (QPushButton* proxima = botaoDoConjunto(c, QStringLiteral("&Próxima"))) {
                    proxima->click();
                    if (!botaoDoConjunto(c, QStringLiteral("&Gravar e Voltar"))) {
                        // The page asked for the item.
                        escolheLinha(c, l.linha);
                        proxima->click();
                    }
                } else if (const char* lista = listaDeLinhas(familia)) {
                    // One page: the item chosen again when the page no longer shows it.
                    auto* combo = c->pagina1->findChild<QComboBox*>(QLatin1String(lista));
                    if (combo && combo->currentText().section(QLatin1Char(' '), 0, 0) != QString::number(l.linha))
                        escolheLinha(c, l.linha);
                }
                QPushButton* gravar = botaoDoConjunto(c, QStringLiteral("&Gravar e Voltar"));
                if (!gravar) {
                    falhas << onde + QStringLiteral(": no \"Gravar e Voltar\" to press; dialogs: ") + teste::textos(mensagens);
                    return;
                }
                gravar->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // A registered proposal's line is saved: the package page, which ends its set after
                // a save, is gone; a refusal says why.
                bool recusada = familia == Conjunto::Pacote && ConjuntoEscopo::atual(Conjunto::Pacote);
                for (const auto& [tipo, texto] : mensagens)
                    recusada = recusada || tipo == ui::TipoMensagem::Erro;
                if (recusada && p.status == QLatin1String("RE"))
                    falhas << onde + QStringLiteral(": not saved; dialogs: ") + teste::textos(mensagens);
            });
        }
        teste::liberaEscopo();
    }

    // The price build-up sheet of the version with a price typed for every row that the lines'
    // scope saves do not price (the other items, every row of a package line but its pump, which
    // the package save prices from its catalogue code), written back; the lines so priced, with
    // their sets.
    std::vector<std::pair<const LinhaDemo*, Conjunto>> digitaPrecos(const PropostaDemo& p)
    {
        std::vector<std::pair<const LinhaDemo*, Conjunto>> digitadas;
        if (p.status != QLatin1String("RE"))
            return digitadas;
        precos::PlanilhaPrecos planilha = precos::montaPlanilha(d(), teste::kAdministrador, p.numero, p.versao);
        for (precos::FolhaPrecos& f : planilha.folhas) {
            const auto l = std::find_if(p.linhas.begin(), p.linhas.end(), [&](const LinhaDemo& x) { return x.linha == f.linha; });
            if (l == p.linhas.end())
                continue;
            const Conjunto conjunto = escopo::conjuntoDaLinha(l->familia, l->modelo);
            bool digitada = false;
            for (precos::ItemPreco& i : f.itens)
                if ((conjunto == Conjunto::Pacote && i.chave != QLatin1String("BOMBA")) ||
                    i.chave.startsWith(QLatin1String("OUTROS"))) {
                    i.preco += Decimal(250);
                    digitada = true;
                }
            if (digitada)
                digitadas.emplace_back(&*l, conjunto);
        }
        if (!digitadas.empty())
            precos::gravaPlanilha(d(), teste::kAdministrador, planilha);
        return digitadas;
    }

    // The line's data sheet loaded and saved untouched; a line the sheet refuses is left as it was.
    void folhaDaLinha(const PropostaDemo& p, const LinhaDemo& l)
    {
        if (!QStringLiteral("HVBSL").contains(l.familia) || l.familia.isEmpty())
            return;
        percorre(Estrada::Folha, p, &l, [&] {
            try {
                teste::carregaEGravaFolha(d(), teste::kAdministrador, p.numero, p.versao, l.linha, l.familia);
            } catch (const folhas::FolhaRecusada&) {
                // An issued proposal, or a line without a mandatory value: nothing written.
            } catch (const db::DbError& e) {
                falhas << onde + QStringLiteral(": ") + e.message();
            }
        });
    }

    // The manual editor of a line it made, or of a line made on a data sheet ("M") of a family it
    // takes: opened as the header opens it, every page entered in turn, "Gravar".
    void editorDaLinha(const PropostaDemo& p, const LinhaDemo& l)
    {
        if (l.selecao != QLatin1String("S") && l.selecao != QLatin1String("M"))
            return;
        if (l.selecao == QLatin1String("M")) {
            // Only where the header opens the editor on it.
            const manual::ItemCabecalho item = manual::leItem(d(), p.numero, p.versao, l.linha);
            manual::CabecalhoLinha cab;
            cab.modelo = item.modelo;
            manual::completaLetras(d(), cab);
            if (manual::itemRecusado(item) ||
                manual::destinoDoItem(manual::modelosOferecidos(d()), cab) != manual::DestinoItem::Editor)
                return;
        }
        percorre(Estrada::Manual, p, &l, [&] {
            manual::CabecalhoLinha cab;
            cab.numero = p.numero;
            cab.versao = p.versao;
            cab.linha = l.linha;
            manual::aplicaItem(cab, manual::leItem(d(), p.numero, p.versao, l.linha));
            cab.padraoUnitario = db::scalar(d(), "SELECT NOME_PADRAO_UNITARIO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                 "VERSAO_PROPOSTA = ?",
                                            {p.numero, p.versao})
                                     .toString();
            manual::completaLetras(d(), cab);
            const manual::Familia* f = manual::familia(cab.letraEditor);
            if (!f) {
                falhas << onde + QStringLiteral(": no editor");
                return;
            }
            manual::EditorManual ed(nullptr, *f, cab);
            if (!ed.carrega()) {
                // A line whose priced rows the editor cannot show is refused as it opens, saying why
                // (only noted: nothing is written).
                if (!manual::recusaEscopo(d(), *f, cab))
                    falhas << onde + QStringLiteral(": not loaded: ") + teste::textos(mensagens);
                return;
            }
            ed.show();
            for (int i = 1; i < ed.paginas()->count(); ++i)
                ed.paginas()->setCurrentIndex(i);
            auto* gravar = ed.findChild<QPushButton*>(QStringLiteral("btnGravar"));
            QVERIFY(gravar);
            gravar->click();
            ed.close();
        });
    }

    // The price build-up sheet of the version printed whole to a PDF file: it writes the sheets
    // back first.
    void precosDaVersao(const PropostaDemo& p)
    {
        percorre(Estrada::Precos, p, nullptr, [&] {
            Sessao& s = sessao();
            s.Num_Proposta_Atual = p.numero;
            s.Versao_Proposta_Atual = p.versao;
            QPointer<escopo::TfPrecos> form = qobject_cast<escopo::TfPrecos*>(escopo::abrePrecos(p.numero, p.versao));
            QVERIFY(form);
            const QString pdf = pasta.filePath(QStringLiteral("precos.pdf"));
            QFile::remove(pdf);
            impressao::defineTratadorConfiguracao([pdf](QWidget*, QPrinter& pr) {
                pr.setOutputFormat(QPrinter::PdfFormat);
                pr.setOutputFileName(pdf);
                return true;
            });
            if (auto* imprimir = form->findChild<QPushButton*>(QStringLiteral("btnImprimir")))
                imprimir->click();
            impressao::defineTratadorConfiguracao(nullptr);
            if (form)
                form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete form.data();
        });
    }

    // Each item of the version chosen on the follow-up sheet's form and saved untouched.
    void fapDaVersao(const PropostaDemo& p)
    {
        if (p.linhas.empty())
            return;
        vendas::TfCadFap f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        for (const LinhaDemo& l : p.linhas)
            percorre(Estrada::Fap, p, &l, [&] {
                if (!teste::tentaEscolher(f.cbNum_Proposta, p.numero + QStringLiteral(" / ") + p.versao) ||
                    !teste::tentaEscolher(f.cbLinha_Proposta, QString::number(l.linha))) {
                    falhas << onde + QStringLiteral(": not listed");
                    return;
                }
                f.btnGravar->click();
            });
        f.close();
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
        QVERIFY(pasta.isValid());
    }

    void cleanup()
    {
        teste::liberaEscopo();
        impressao::defineTratadorConfiguracao(nullptr);
        banco.reset();
    }

    // One row per database and road: each road walks every demo line on a fresh copy of the demo
    // database, so that what one road changed is not taken for a change of the next.
    void estradasSemDigitar_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<Estrada>("estrada");
        const std::pair<Estrada, const char*> estradas[] = {{Estrada::Escopo, "escopo"},
                                                            {Estrada::Folha, "folha"},
                                                            {Estrada::Manual, "editor"},
                                                            {Estrada::Precos, "precos"},
                                                            {Estrada::Fap, "fap"},
                                                            {Estrada::PrecoDigitado, "preco-digitado"}};
        for (const std::string& b : teste::backends())
            for (const auto& [e, n] : estradas)
                QTest::newRow(QStringLiteral("%1-%2").arg(QString::fromStdString(b), QLatin1String(n)).toUtf8().constData())
                    << b << e;
    }

    void estradasSemDigitar()
    {
        QFETCH(std::string, backend);
        QFETCH(Estrada, estrada);
        EXIGE_BANCO(backend);
        QElapsedTimer relogio;
        relogio.start();
        falhas.clear();
        percorridas.clear();
        conjuntosDigitados.clear();
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(teste::kAdministrador);
        // Lines made by the manual editors, saved as the editors save them, for the editor's road.
        if (estrada == Estrada::Manual)
            teste::gravaLinhasManuais(d());
        const std::vector<PropostaDemo> demo = propostasDemo();
        QVERIFY(!demo.empty());
        for (const PropostaDemo& p : demo) {
            switch (estrada) {
            case Estrada::Escopo:
            case Estrada::Folha:
            case Estrada::Manual:
                for (const LinhaDemo& l : p.linhas) {
                    if (l.selecao == QLatin1String("F"))
                        continue; // made outside: the scope sets, the data sheets and the editors refuse it
                    if (estrada == Estrada::Escopo)
                        escopoDaLinha(p, l);
                    else if (estrada == Estrada::Folha)
                        folhaDaLinha(p, l);
                    else
                        editorDaLinha(p, l);
                }
                break;
            case Estrada::Precos: precosDaVersao(p); break;
            case Estrada::Fap: fapDaVersao(p); break;
            case Estrada::PrecoDigitado:
                for (const auto& [l, conjunto] : digitaPrecos(p)) {
                    conjuntosDigitados.insert(conjunto);
                    escopoDaLinha(p, *l, Estrada::PrecoDigitado);
                }
                break;
            }
        }
        qInfo("%s, %s: %d proposals walked in %lld ms", backend.c_str(), nome(estrada), int(demo.size()), relogio.elapsed());
        QVERIFY2(percorridas[estrada] > 0, nome(estrada));
        // Every scope set saves a line with a typed price.
        if (estrada == Estrada::PrecoDigitado)
            QCOMPARE(int(conjuntosDigitados.size()), 6);
        // Each difference whole (a failure's own message is cut short).
        for (const QString& f : std::as_const(falhas))
            qInfo("%s", qPrintable(f));
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 roads changed stored rows (listed above)").arg(falhas.size())));
    }
};

QTEST_MAIN(TstDemoIntocada)
#include "tst_demo_intocada.moc"
