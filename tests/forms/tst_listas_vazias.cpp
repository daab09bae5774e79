// Every proposal list of the scope pages, of the price sheet, of the sales forms (revision, copy,
// status update, the FAP register, the registration's "Alterar", the spare parts), of the manual
// proposal header, of the fax-proposal form and of the horizontal data sheet says why it is empty,
// in the interface language: the role reaches no proposal ("consulta", role S), the user's code reaches none
// (to the administrator, whose role reaches every proposal, the reach is no reason), the one proposal
// a narrowed list was opened on is out of reach, or the list waits for another choice (the copy's
// origin, the status update's division) or that choice offers none; a list with proposals says
// nothing. The reason is the list's placeholder text and tip, read whole (the list widens for it),
// and no dialog is shown for it. The commands of those forms that need a proposal say the same
// reason when the list is empty, and so does every management report to a role that reaches no
// proposal, before anything else, and to a role that does not reach the proposals of the division
// or coordinator asked for. The complete-proposal form, the proposal search of the selection and
// the proposal inquiry say the same reasons, and the complete-proposal form opens on the session's
// proposal and version. The first page of every family's data sheet and scope set says what to
// choose first (the proposal, its version, the item) when a command that needs a line is pressed
// without one, and stays.
#include "datasheets/ConjuntoFolhas.h"
#include "datasheets/DataSheetHoriz1.h"
#include "datasheets/DataSheetPolpa1.h"
#include "datasheets/DataSheetSubm1.h"
#include "datasheets/DataSheetSubmersas1.h"
#include "datasheets/DataSheetVert1.h"
#include "db/Sql.h"
#include "documents/Completa.h"
#include "documents/Consulta.h"
#include "documents/ImprimePropSimples.h"
#include "manual/PropSimples.h"
#include "print/Impressao.h"
#include "print/Relatorios.h"
#include "reports/Abertura.h"
#include "reports/FormAepD.h"
#include "reports/FormAepI.h"
#include "reports/FormApvi.h"
#include "reports/FormApvpD.h"
#include "reports/FormApvpI.h"
#include "reports/FormApvpS.h"
#include "reports/FormRapD.h"
#include "reports/FormRapI.h"
#include "reports/FormRapM.h"
#include "reports/FormRapS.h"
#include "reports/FormRelatorio.h"
#include "reports/Gerencial.h"
#include "scope/AbrePrecos.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesPolpa1.h"
#include "scope/AcesSubm1.h"
#include "scope/AcesSubmersa1.h"
#include "scope/AcesTorve.h"
#include "scope/AcesVert2.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Precos.h"
#include "selection/ConsultaProposta.h"
#include "selection/ContextoSelecao.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Motivo.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "vendas/Atualiza.h"
#include "vendas/CadFap.h"
#include "vendas/CopiaProp.h"
#include "vendas/Registro.h"
#include "vendas/Revisao.h"
#include "vendas/Sobressalentes.h"
#include "vendas/StatConsulta.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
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
    return teste::motivoMostrado(c);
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
const QString kRegistradaAlcance = QStringLiteral("Não há proposta registrada ao alcance do seu cargo.");
const QString kConsultaAlcance = QStringLiteral("Nenhuma proposta registrada, declinada ou emitida (status \"RE\", "
                                                "\"DE\" ou \"EM\") está ao alcance do seu cargo.");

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
    {"cad-fap", [] { return abreForm<vendas::TfCadFap>()->cbNum_Proposta; }, kCargo, kCodigo, QString()},
    {"registro-alterar",
     [] {
         auto* f = abreForm<vendas::TfRegistro>();
         f->rgAcao->setItemIndex(1); // "Alterar"
         return f->cbNum_Proposta;
     },
     kCargo, kConsultaAlcance, QString()},
    {"sobressalentes", [] { return abreForm<vendas::TfSobressalentes>()->cbNum_Proposta; }, kCargo, kRegistradaAlcance,
     QString()},
    {"proposta-manual", [] { return abreForm<manual::TfPropSimples>()->cbNum_Proposta; }, kCargo, kRegistradaAlcance,
     QString()},
    {"proposta-manual-todas",
     [] {
         auto* f = abreForm<manual::TfPropSimples>();
         f->rgStatProp->setItemIndex(1); // "Todas"
         return f->cbNum_Proposta;
     },
     kCargo, kCodigo, QString()},
    {"folha-horizontal",
     [] {
         folhas::abreFolhas(folhas::Familia::Horizontal, nullptr);
         folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(folhas::Familia::Horizontal);
         auto* p = c ? qobject_cast<folhas::TfDataSheetHoriz1*>(c->pagina(0)) : nullptr;
         return p ? p->cbNum_Proposta : nullptr;
     },
     kCargo, kCodigo, QString()},
};

// The first page of a data sheet or scope set: how it opens, its three lists (proposal, version,
// item), the commands that need a line, the page "Próxima" shows (none for a one-page set), and
// whether those commands are greyed until a line is loaded (then there is nothing to press).
struct Listas {
    QComboBox *numero, *versao, *item;
};
struct PrimeiraPagina {
    const char* nome;
    std::function<QWidget*()> abre;
    std::function<Listas(QWidget*)> listas;
    QStringList comandos;
    std::function<QWidget*()> seguinte;
    bool cinzentos = false;
};

template <class Pagina>
Pagina* folha(folhas::Familia familia, int i = 0)
{
    folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(familia);
    return c ? qobject_cast<Pagina*>(c->pagina(i)) : nullptr;
}

QWidget* segunda(folhas::Familia familia)
{
    folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(familia);
    return c ? c->pagina(1) : nullptr;
}

QWidget* segunda(Conjunto familia)
{
    ConjuntoEscopo* c = ConjuntoEscopo::atual(familia);
    return c ? c->pagina2.data() : nullptr;
}

const folhas::Familia kFamiliasFolhas[] = {folhas::Familia::Horizontal, folhas::Familia::Vertical,
                                           folhas::Familia::Submersivel, folhas::Familia::Submersa,
                                           folhas::Familia::Polpa};

const PrimeiraPagina kPrimeirasPaginas[] = {
    {"folha-horizontal",
     [] {
         folhas::abreFolhas(folhas::Familia::Horizontal, nullptr);
         return folha<folhas::TfDataSheetHoriz1>(folhas::Familia::Horizontal);
     },
     [](QWidget* w) {
         auto* p = static_cast<folhas::TfDataSheetHoriz1*>(w);
         return Listas{p->cbNum_Proposta, p->eVersao_Proposta, p->cbLinha_Proposta};
     },
     {QStringLiteral("bbtnProxima")}, [] { return segunda(folhas::Familia::Horizontal); }},
    {"folha-vertical",
     [] {
         folhas::abreFolhas(folhas::Familia::Vertical, nullptr);
         return folha<folhas::TfDataSheetVert1>(folhas::Familia::Vertical);
     },
     [](QWidget* w) {
         auto* p = static_cast<folhas::TfDataSheetVert1*>(w);
         return Listas{p->cbNum_Proposta, p->eVersao_Proposta, p->cbLinha_Proposta};
     },
     {QStringLiteral("BitBtn2")}, [] { return segunda(folhas::Familia::Vertical); }},
    {"folha-submersivel",
     [] {
         folhas::abreFolhas(folhas::Familia::Submersivel, nullptr);
         return folha<folhas::TfDataSheetSubm1>(folhas::Familia::Submersivel);
     },
     [](QWidget* w) {
         auto* p = static_cast<folhas::TfDataSheetSubm1*>(w);
         return Listas{p->DBLookupComboBox1, p->eVersao_Proposta, p->DBLookupComboBox2};
     },
     {QStringLiteral("bbtnProxima")}, [] { return segunda(folhas::Familia::Submersivel); }},
    {"folha-submersa",
     [] {
         folhas::abreFolhas(folhas::Familia::Submersa, nullptr);
         return folha<folhas::TfDataSheetSubmersas1>(folhas::Familia::Submersa);
     },
     [](QWidget* w) {
         auto* p = static_cast<folhas::TfDataSheetSubmersas1*>(w);
         return Listas{p->cbNum_Proposta, p->eVersao_Proposta, p->cbLinha_Proposta};
     },
     {QStringLiteral("btnGravareAcessorios"), QStringLiteral("btnGravareVoltar"), QStringLiteral("bbtnExcluir")},
     [] { return nullptr; }},
    {"folha-polpa",
     [] {
         folhas::abreFolhas(folhas::Familia::Polpa, nullptr);
         return folha<folhas::TfDataSheetPolpa1>(folhas::Familia::Polpa);
     },
     [](QWidget* w) {
         auto* p = static_cast<folhas::TfDataSheetPolpa1*>(w);
         return Listas{p->dblcbNum_Proposta, p->eVersao_Proposta, p->dblcbLinha_Proposta};
     },
     {QStringLiteral("bbtnProxima")}, [] { return segunda(folhas::Familia::Polpa); }},
    {"escopo-horizontal",
     [] {
         abreHorizontal(nullptr);
         return pagina<TfAcesHoriz1>(Conjunto::Horizontal);
     },
     [](QWidget* w) {
         auto* p = static_cast<TfAcesHoriz1*>(w);
         return Listas{p->cbNum_Proposta, p->eVersao_Proposta, p->cbLinha_Proposta};
     },
     {QStringLiteral("BitBtn2")}, [] { return segunda(Conjunto::Horizontal); }},
    {"escopo-vertical",
     [] {
         abreVertical(nullptr);
         return pagina<TfAcesVert2>(Conjunto::Vertical);
     },
     [](QWidget* w) {
         auto* p = static_cast<TfAcesVert2*>(w);
         return Listas{p->cbNum_Proposta, p->eVersao_Proposta, p->cbLinha_Proposta};
     },
     {QStringLiteral("btnProxima")}, [] { return segunda(Conjunto::Vertical); }},
    {"escopo-submersivel",
     [] {
         abreSubmersivel(nullptr);
         return pagina<TfAcesSubm1>(Conjunto::Submersivel);
     },
     [](QWidget* w) {
         auto* p = static_cast<TfAcesSubm1*>(w);
         return Listas{p->DBLookupComboBox1, p->eVersao_Proposta, p->DBLookupComboBox2};
     },
     {QStringLiteral("btnProxima")}, [] { return segunda(Conjunto::Submersivel); }},
    {"escopo-submersa",
     [] {
         abreSubmersa(nullptr);
         return pagina<TfAcesSubmersa1>(Conjunto::Submersa);
     },
     [](QWidget* w) {
         auto* p = static_cast<TfAcesSubmersa1*>(w);
         return Listas{p->DBLookupComboBox1, p->eVersao_Proposta, p->DBLOOKUPCOMBOBOX2};
     },
     {QStringLiteral("btnGravar"), QStringLiteral("BitBtn1"), QStringLiteral("BitBtn6")}, [] { return nullptr; }, true},
    {"escopo-polpa",
     [] {
         abrePolpa(nullptr);
         return pagina<TfAcesPolpa1>(Conjunto::Polpa);
     },
     [](QWidget* w) {
         auto* p = static_cast<TfAcesPolpa1*>(w);
         return Listas{p->dblcbNum_Proposta, p->eVersao_Proposta, p->dblcbLinha_Proposta};
     },
     {QStringLiteral("BitBtn2")}, [] { return segunda(Conjunto::Polpa); }},
};

const QString kNumEscolha = QStringLiteral("811ZZ00001");

// A report form of the ten as the menu opens it, and how it is filled in to read the demo proposals
// of division NE (and of its coordinator 111 where it asks for coordinators) over the last twelve
// months or this year; `escopo` is what the report asks for besides its own conditions.
struct RelatorioPreenchido {
    const char* nome;
    std::function<relatorios::FormRelatorio*(QWidget*)> abre;
    std::function<void(relatorios::FormRelatorio*)> preenche;
    gerencial::EscopoRelatorio escopo;
};

void escolheDivisao(QComboBox* c, const QString& divisao)
{
    const int i = c->findData(divisao);
    if (i < 0)
        qFatal("%s has no division %s", qPrintable(c->objectName()), qPrintable(divisao));
    teste::escolhe(c, i);
}

void escolheCoordenador(relatorios::SeletorCoordenadores* s, const QString& codigo)
{
    for (int i = 0; i < s->lista->count(); ++i)
        if (s->lista->item(i)->data(Qt::UserRole).toString() == codigo) {
            s->adiciona(i);
            return;
        }
    qFatal("no coordinator %s to choose", qPrintable(codigo));
}

// The prefixes of the last twelve months, this one included.
std::pair<QString, QString> prefixosDoAno()
{
    const QDate hoje = relogio::hoje();
    const QString final = QString::number(hoje.year() % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
    return {*gerencial::prefixoAnterior(final, 11), final};
}

template <class F>
F* como(relatorios::FormRelatorio* f)
{
    auto* r = dynamic_cast<F*>(f);
    if (!r)
        qFatal("not the expected report form");
    return r;
}

template <class F>
std::function<relatorios::FormRelatorio*(QWidget*)> abreRelatorio()
{
    return [](QWidget* principal) -> relatorios::FormRelatorio* {
        auto* f = new F(principal);
        f->show();
        return f;
    };
}

const QString kDivisaoFora = QStringLiteral("NE");
const QString kCoordenadorFora = QStringLiteral("111");

const RelatorioPreenchido kRelatoriosPreenchidos[] = {
    {"TfRAPI", abreRelatorio<relatorios::TfRAPI>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfRAPI>(r);
         escolheDivisao(f->dblcbDivisao, kDivisaoFora);
         f->cbMoeda->setEditText(QStringLiteral("R$"));
         f->ePrefInic->setText(prefixosDoAno().first);
         f->ePrefFinal->setText(prefixosDoAno().second);
         escolheCoordenador(f->seletor, kCoordenadorFora);
     },
     {{}, kCoordenadorFora}},
    {"TfRAPD", abreRelatorio<relatorios::TfRAPD>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfRAPD>(r);
         escolheDivisao(f->dblcbDivisao, kDivisaoFora);
         f->cbMoeda->setEditText(QStringLiteral("R$"));
         f->ePrefInic->setText(prefixosDoAno().first);
         f->ePrefFinal->setText(prefixosDoAno().second);
     },
     {kDivisaoFora, {}}},
    {"TfRAPM", abreRelatorio<relatorios::TfRAPM>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfRAPM>(r);
         f->ePrefInic->setText(prefixosDoAno().first);
         f->ePrefFinal->setText(prefixosDoAno().second);
     },
     {}},
    {"TfRAPS", abreRelatorio<relatorios::TfRAPS>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfRAPS>(r);
         teste::escolhe(f->DBLookupComboBox1, 0);
         f->ComboBox1->setEditText(QStringLiteral("R$"));
         f->Edit1->setText(relogio::hoje().toString(QStringLiteral("M/yyyy")));
     },
     {}},
    {"TfAEPD", abreRelatorio<relatorios::TfAEPD>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfAEPD>(r);
         escolheDivisao(f->DBLookupComboBox1, kDivisaoFora);
         f->ComboBox1->setEditText(QStringLiteral("R$"));
         f->meData_Inic->setText(relogio::hoje().addYears(-1).toString(QStringLiteral("dd/MM/yyyy")));
         f->meData_Fim->setText(relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
     },
     {kDivisaoFora, {}}},
    {"TfAEPI", abreRelatorio<relatorios::TfAEPI>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfAEPI>(r);
         escolheDivisao(f->DBLookupComboBox1, kDivisaoFora);
         f->ComboBox1->setEditText(QStringLiteral("R$"));
         f->meData_Inic->setText(relogio::hoje().addYears(-1).toString(QStringLiteral("dd/MM/yyyy")));
         f->meData_Fim->setText(relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
         escolheCoordenador(f->coordenadores, kCoordenadorFora);
     },
     {kDivisaoFora, kCoordenadorFora}},
    {"TfAPVPD", abreRelatorio<relatorios::TfAPVPD>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfAPVPD>(r);
         escolheDivisao(f->cbDivisao, kDivisaoFora);
         f->cbMoeda->setEditText(QStringLiteral("R$"));
         teste::escolhe(f->cbAno, QString::number(relogio::hoje().year()));
     },
     {kDivisaoFora, {}}},
    {"TFAPVPI", abreRelatorio<relatorios::TFAPVPI>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TFAPVPI>(r);
         escolheDivisao(f->cbDivisao, kDivisaoFora);
         f->cbMoeda->setEditText(QStringLiteral("R$"));
         teste::escolhe(f->cbAno, QString::number(relogio::hoje().year()));
         escolheCoordenador(f->seletor, kCoordenadorFora);
     },
     {kDivisaoFora, kCoordenadorFora}},
    {"TfAPVPS", abreRelatorio<relatorios::TfAPVPS>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfAPVPS>(r);
         teste::escolhe(f->cbSegmento, 0);
         f->cbMoeda->setEditText(QStringLiteral("R$"));
         teste::escolhe(f->cbAno, QString::number(relogio::hoje().year()));
     },
     {}},
    {"TfAPVI", abreRelatorio<relatorios::TfApvi>(),
     [](relatorios::FormRelatorio* r) {
         auto* f = como<relatorios::TfApvi>(r);
         escolheDivisao(f->DBLookupComboBox1, kDivisaoFora);
         f->ComboBox1->setEditText(QStringLiteral("R$"));
         teste::escolhe(f->ComboBox2, QString::number(relogio::hoje().year()));
         escolheCoordenador(f->coordenadores, kCoordenadorFora);
     },
     {kDivisaoFora, kCoordenadorFora}},
};

const propostas::Autor kRenata{QStringLiteral("renata"), QStringLiteral("G"), QStringLiteral("10")};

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
        if (selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual())
            c->liberaTodos();
        for (folhas::Familia f : kFamiliasFolhas)
            if (folhas::ConjuntoFolhas* c = folhas::ConjuntoFolhas::atual(f))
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
                QCOMPARE(teste::placeholderCortado(lista), QString());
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
                QCOMPARE(teste::placeholderCortado(lista), QString());
                fecha();
            }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // Every proposal list of every form, opened by a role that reaches no proposal in Portuguese,
    // Spanish and English, says why in that language, the whole reason in its tip, and its window,
    // made for a 1366 x 768 screen, stays within the screen: the reason never widens it.
    void cadaListaDizPorQueNoIdioma_data() { teste::linhasIdioma(); }
    void cadaListaDizPorQueNoIdioma()
    {
        QFETCH(int, idioma);
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(kConsulta);
        sessao().Idioma_Sistema = quint8(idioma);
        const auto repoe = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        const QString motivo = ui::traduzida(Mensagem(kCargo));
        if (idioma != 0)
            QVERIFY2(motivo != kCargo, qPrintable(motivo));
        std::vector<std::pair<QByteArray, std::function<QComboBox*()>>> listas;
        for (const Lista& l : kListas)
            listas.emplace_back(l.nome, l.abre);
        for (const ListaVendas& l : kListasVendas)
            listas.emplace_back(l.nome, l.abre);
        const teste::Tela1366 tela;
        for (const auto& [nome, abre] : listas) {
            QComboBox* lista = abre();
            QVERIFY2(lista, nome.constData());
            QCOMPARE(lista->count(), 0);
            QCOMPARE(textoVazio(lista), motivo);
            QCOMPARE(lista->toolTip(), motivo);
            // The reason reads in the list's own room, whole or cut with an ellipsis: the window, and
            // the smallest size its layout allows, stay within the screen's free area.
            QCOMPARE(teste::placeholderCortado(lista), QString());
            QWidget* janela = lista->window();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QSize espaco = teste::kTela1366.size().shrunkBy(ui::kMolduraJanela);
            const QSize minimo = janela->minimumSizeHint().expandedTo(janela->minimumSize());
            QVERIFY2(minimo.width() <= espaco.width() && janela->width() <= espaco.width(),
                     qPrintable(QStringLiteral("%1: %2 pixels wide, at least %3, the screen leaves %4")
                                    .arg(QString::fromUtf8(nome))
                                    .arg(janela->width())
                                    .arg(minimo.width())
                                    .arg(espaco.width())));
            fecha();
        }
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
    }

    // The status update with a division whose issued proposals are out of the role's reach, in
    // Portuguese, Spanish and English: the long reason reads in the room the form has for the list
    // (whole, or cut with an ellipsis), whole in its tip, and the form keeps the width it was made
    // with for a 1366 x 768 screen, its smallest width never above it, division after division.
    void motivoLongoNaoAlargaAForma_data() { teste::linhasIdioma(); }
    void motivoLongoNaoAlargaAForma()
    {
        QFETCH(int, idioma);
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(kSemAlcance);
        sessao().Idioma_Sistema = quint8(idioma);
        const auto repoe = qScopeGuard([] { sessao().Idioma_Sistema = 0; });
        const teste::Tela1366 tela;
        auto* f = abreForm<vendas::TfAtualiza>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int largura = f->width();
        for (const char* divisao : {"NE", "SE", "NE"}) {
            f->cbDiv_Vendas->setEditText(QString::fromLatin1(divisao));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QString motivo = ui::traduzida(
                Mensagem("Nenhuma proposta emitida (status \"EM\") da divisão %1 está ao alcance do seu cargo.")
                    .arg(QString::fromLatin1(divisao)));
            QCOMPARE(f->cbNum_Proposta->count(), 0);
            QCOMPARE(f->cbNum_Proposta->toolTip(), motivo);
            QCOMPARE(textoVazio(f->cbNum_Proposta), motivo);
            QCOMPARE(teste::placeholderCortado(f->cbNum_Proposta), QString());
            QCOMPARE(f->width(), largura);
            QVERIFY2(f->minimumSizeHint().width() <= largura, qPrintable(QString::number(f->minimumSizeHint().width())));
        }
        fecha();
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
        // The administrator's role reaches every proposal: the reasons do not name its reach.
        QCOMPARE(textoVazio(c->cbNum_Proposta_Dest),
                 QStringLiteral("Não há outra proposta registrada (status \"RE\"): só uma proposta registrada recebe "
                                "itens copiados."));
        QVERIFY(!c->btnCopia->isEnabled());
        auto* admin = abreForm<vendas::TfAtualiza>();
        admin->cbDiv_Vendas->setEditText(QStringLiteral("QQ"));
        QCOMPARE(textoVazio(admin->cbNum_Proposta), QStringLiteral("A divisão QQ não tem proposta emitida (status \"EM\")."));
        admin->rgSelecao->setItemIndex(1); // "Todas"
        QCOMPARE(textoVazio(admin->cbNum_Proposta), QStringLiteral("A divisão QQ não tem propostas."));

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
            perguntas << p.mensagem.texto();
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

    // The complete-proposal form: a role that reaches no proposal reads why its list is empty, and
    // "Visualizar proposta" says the same; the administrator's form opens on the session's proposal
    // with the session's version (not the highest), its items and lines, and previews it; without a
    // proposal or version the button says which to choose first, never a proposal with a blank
    // revision.
    void completaDizPorQueEAbreNaVersao_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void completaDizPorQueEAbreNaVersao()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        // A demo proposal with lines, and a higher version of it without lines.
        const auto r = db::first(banco->db(),
                                 "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA <> "
                                 "'PROJETISTA' ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA");
        QVERIFY(r);
        const QString numero = r->value(0).toString(), versao = r->value(1).toString();
        QCOMPARE(versao, QStringLiteral("0"));
        teste::PropostaDeTeste{.numero = numero, .versao = QStringLiteral("7")}.insere(banco->db());
        const int linhas = db::scalar(banco->db(),
                                      "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                      {numero, versao})
                               .toInt();
        QVERIFY(linhas > 0);
        int previas = 0;
        documentos::defineVisualizadorConsulta([&previas](QWidget*, const relatorio::Documento&) { ++previas; });
        teste::entraComo(consulta ? kConsulta : kAdmin);

        // Opened with no proposal of the session.
        sessao().Num_Proposta_Atual.clear();
        sessao().Versao_Proposta_Atual.clear();
        auto* f = abreForm<documentos::TfCompleta>();
        QCOMPARE(f->cbNum_Proposta->count() == 0, consulta);
        QCOMPARE(textoVazio(f->cbNum_Proposta), consulta ? kCargo : QString());
        QCOMPARE(f->cbNum_Proposta->toolTip(), consulta ? kCargo : QString());
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        f->btnVisualizar->click();
        QCOMPARE(teste::textosMensagens(mensagens),
                 QStringList{consulta ? kCargo : QStringLiteral("Escolha primeiro a proposta.")});
        QCOMPARE(f->focusWidget(), f->cbNum_Proposta);
        QCOMPARE(previas, 0);
        fecha();

        // Opened after working on the proposal's version 0.
        mensagens.clear();
        sessao().Num_Proposta_Atual = numero;
        sessao().Versao_Proposta_Atual = versao;
        f = abreForm<documentos::TfCompleta>();
        if (consulta) {
            QCOMPARE(f->cbNum_Proposta->currentIndex(), -1);
            QCOMPARE(f->Edit1->count(), 0);
            QCOMPARE(f->DBGrid1->rowCount(), 0);
            QCOMPARE(textoVazio(f->cbNum_Proposta), kCargo);
        } else {
            QCOMPARE(f->cbNum_Proposta->currentText(), numero);
            QCOMPARE(teste::itens(f->Edit1), (QStringList{"7", "0"}));
            QCOMPARE(f->Edit1->currentText(), versao);
            QCOMPARE(f->cbLinha_Proposta->count(), linhas);
            QCOMPARE(f->DBGrid1->rowCount(), linhas);
            QCOMPARE(f->DBGrid1->item(0, 2)->text(), versao);
            QVERIFY(f->acaoMenu(QStringLiteral("Relatrios1"))->isEnabled());
            QVERIFY(f->acaoMenu(QStringLiteral("FAP1"))->isEnabled());
        }
        f->btnVisualizar->click();
        QCOMPARE(teste::textosMensagens(mensagens), consulta ? QStringList{kCargo} : QStringList());
        QCOMPARE(previas, consulta ? 0 : 1);
        fecha();

        if (!consulta) {
            // A session version the number no longer has: the highest is chosen.
            sessao().Versao_Proposta_Atual = QStringLiteral("5");
            f = abreForm<documentos::TfCompleta>();
            QCOMPARE(f->Edit1->currentText(), QStringLiteral("7"));
            QCOMPARE(f->DBGrid1->rowCount(), 0);
            // A version not chosen: the button says so instead of looking for a blank revision.
            {
                const QSignalBlocker b(f->Edit1);
                f->Edit1->setCurrentIndex(-1);
            }
            f->btnVisualizar->click();
            QCOMPARE(teste::textosMensagens(mensagens),
                     QStringList{QStringLiteral("Escolha primeiro a versão da proposta %1.").arg(numero)});
            QCOMPARE(f->focusWidget(), f->Edit1);
            QCOMPARE(previas, 1);
            fecha();
        }
        documentos::defineVisualizadorConsulta(nullptr);
    }

    // The proposal search of the selection: a role that reaches no proposal reads why on the empty
    // code list and under the empty grid, and "Seleção" says that reason instead of asking for a
    // proposal of an empty list; the administrator's empty grid says to choose a code, and once a
    // code lists proposals, "Seleção" without a row asks for one.
    void consultaDaSelecaoDizPorQue_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void consultaDaSelecaoDizPorQue()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::entraComo(consulta ? kConsulta : kAdmin);
        QWidget principal;
        selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(&principal);
        selecao::Tconsulta* q = c->consulta;
        q->abre();
        const QString escolhaCodigo =
            QStringLiteral("Escolha o código do usuário: a lista mostra as propostas ao alcance dele.");
        QCOMPARE(q->cbCodUsuario->count() == 0, consulta);
        QCOMPARE(textoVazio(q->cbCodUsuario), consulta ? kCargo : QString());
        QCOMPARE(q->cbCodUsuario->toolTip(), consulta ? kCargo : QString());
        QCOMPARE(q->dbgProposta->rowCount(), 0);
        QCOMPARE(q->lblMotivo->text(), consulta ? kCargo : escolhaCodigo);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        q->btnSelecao->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList{consulta ? kCargo : escolhaCodigo});
        QVERIFY(q->isVisible());
        if (!consulta) {
            mensagens.clear();
            q->cbCodUsuario->setCurrentIndex(0);
            QVERIFY(q->dbgProposta->rowCount() > 0);
            QVERIFY(q->lblMotivo->text().isEmpty());
            q->dbgProposta->setCurrentCell(-1, -1);
            q->btnSelecao->click();
            QCOMPARE(teste::textosMensagens(mensagens), QStringList{QStringLiteral("Escolha uma proposta da lista.")});
        }
        c->liberaTodos();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The proposal inquiry opens on the search by number: "Pesquisar" finds the administrator's
    // number, and tells a role that reaches no proposal why it finds none.
    void statusDaPropostaPesquisaPorNumero_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void statusDaPropostaPesquisaPorNumero()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::insereProposta(banco->db(), kNumEscolha);
        teste::entraComo(consulta ? kConsulta : kAdmin);
        auto* f = abreForm<vendas::TfStatConsulta>();
        QCOMPARE(f->rgTipoPesq->itemIndex(), 0);
        QCOMPARE(f->lblPesquisa->text(), QStringLiteral("Num.Prop"));
        f->ePesquisa->setText(kNumEscolha);
        f->btnPesquisar->click();
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        QCOMPARE(f->dbgPesq->rowCount(), consulta ? 0 : 1);
        QCOMPARE(f->dbeNum_Proposta->text(), consulta ? QString() : kNumEscolha);
        QCOMPARE(f->lblResultado->text(),
                 consulta ? QStringLiteral("O seu cargo não dá acesso a propostas: a pesquisa não mostra nenhuma.")
                          : QString());
    }

    // Every management report that reads nothing only because the user's role does not reach the
    // proposals of the division or coordinator asked for says so, naming them, before any factor
    // question or printer set-up, and prints nothing: a code that reaches none of the demo proposals
    // is told so by all ten; renata (role "G", code "10") asked for division NE and its coordinator
    // 111 by the seven reports that ask for them; the administrator, asked the same, gets each
    // report and no such message.
    void relatorioForaDoAlcanceDizPorQue_data() { teste::linhasBanco(); }
    void relatorioForaDoAlcanceDizPorQue()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        const QString nome = gerencial::nomeCoordenador(banco->db(), kCoordenadorFora);
        QVERIFY(!nome.trimmed().isEmpty());
        int dialogos = 0, previas = 0;
        teste::imprimeEmPdf(QDir::temp().filePath(QStringLiteral("vortiga-relatorio-alcance.pdf")), false, &dialogos);
        impressao::defineTratadorVisualizacao([&previas](QWidget*, const relatorio::Documento&) { ++previas; });
        QStringList perguntas;
        relatorios::definePerguntadorFator([&perguntas](const gerencial::PerguntaFator& p) -> std::optional<QString> {
            perguntas << p.mensagem.texto();
            return QStringLiteral("1");
        });
        const auto mensagemDe = [&nome](const gerencial::EscopoRelatorio& e) {
            const QString coordenador = kCoordenadorFora + QStringLiteral(" - ") + nome;
            if (!e.coordenador.isEmpty() && !e.divisao.isEmpty())
                return QStringLiteral("O seu cargo não alcança as propostas do coordenador %1 na divisão NE: o relatório "
                                      "não mostra nenhuma.")
                    .arg(coordenador);
            if (!e.coordenador.isEmpty())
                return QStringLiteral("O seu cargo não alcança as propostas do coordenador %1: o relatório não mostra "
                                      "nenhuma.")
                    .arg(coordenador);
            if (!e.divisao.isEmpty())
                return QStringLiteral("O seu cargo não alcança as propostas da divisão NE: o relatório não mostra nenhuma.");
            return QStringLiteral("Nenhuma proposta está ao alcance do seu código de usuário: o relatório não mostra "
                                  "nenhuma.");
        };
        QWidget principal;
        for (const RelatorioPreenchido& r : kRelatoriosPreenchidos)
            for (const propostas::Autor& autor : {kSemAlcance, kRenata, kAdmin}) {
                const bool semEscopo = r.escopo.divisao.isEmpty() && r.escopo.coordenador.isEmpty();
                // renata reaches proposals when no division or coordinator is asked for.
                const bool fora = autor.cargo != QLatin1String("A") && !(autor.codigo == kRenata.codigo && semEscopo);
                const QByteArray onde = QByteArray(r.nome) + " / " + autor.login.toUtf8();
                teste::entraComo(autor);
                relatorios::FormRelatorio* f = r.abre(&principal);
                r.preenche(f);
                mensagens.clear();
                perguntas.clear();
                dialogos = previas = 0;
                f->btnImprimir->click();
                const QStringList textos = teste::textosMensagens(mensagens);
                if (fora) {
                    QVERIFY2(textos == QStringList{mensagemDe(r.escopo)}, (onde + ": " + textos.join(" | ").toUtf8()).constData());
                    QVERIFY2(dialogos == 0 && previas == 0 && perguntas.isEmpty(), onde.constData());
                } else {
                    for (const QString& t : textos)
                        QVERIFY2(!t.contains(QStringLiteral("alcance")) && !t.contains(QStringLiteral("alcança")),
                                 (onde + ": " + t.toUtf8()).constData());
                    if (autor.cargo == QLatin1String("A"))
                        QVERIFY2(dialogos + previas > 0, (onde + ": " + textos.join(" | ").toUtf8()).constData());
                }
                f->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        impressao::defineTratadorVisualizacao({});
        relatorios::definePerguntadorFator({});
    }

    // The first page of every family's data sheet and scope set: each command that needs a line,
    // pressed before one is chosen, says what to choose first and stays (the next page is not shown,
    // nothing is saved): the proposal (to a role that reaches none, why its list is empty), then its
    // version, then the item; the cursor goes to that list.
    void primeiraPaginaDizOQueEscolher_data()
    {
        QTest::addColumn<std::string>("backend");
        QTest::addColumn<bool>("consulta");
        for (const std::string& b : teste::backends()) {
            QTest::newRow((b + "-consulta").c_str()) << b << true;
            QTest::newRow((b + "-admin").c_str()) << b << false;
        }
    }
    void primeiraPaginaDizOQueEscolher()
    {
        QFETCH(std::string, backend);
        QFETCH(bool, consulta);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::insereProposta(banco->db(), kNumEscolha);
        const QStringList tabelas{"HORIZONTAL", "VERTICAIS", "SUBMERSIVEL", "SUBMERSA", "POLPA", "ACESSORIO_LIN_PROPOSTA"};
        QStringList antes;
        for (const QString& t : tabelas)
            antes << db::scalar(banco->db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toString();
        teste::entraComo(consulta ? kConsulta : kAdmin);
        for (const PrimeiraPagina& pp : kPrimeirasPaginas) {
            const QByteArray onde(pp.nome);
            sessao().Num_Proposta_Atual.clear();
            sessao().Versao_Proposta_Atual.clear();
            mensagens.clear();
            QWidget* p = pp.abre();
            QVERIFY2(p, onde.constData());
            QCOMPARE(teste::textosMensagens(mensagens), QStringList());
            const Listas l = pp.listas(p);
            QVERIFY2(l.numero->currentText().isEmpty(), onde.constData());
            // Each command, pressed now, says `esperada` and leaves the cursor in `lista`; greyed
            // ones cannot be pressed.
            const auto confere = [&](const QString& esperada, QComboBox* lista) {
                for (const QString& nome : pp.comandos) {
                    const QByteArray aqui = onde + " / " + nome.toUtf8();
                    mensagens.clear();
                    QPushButton* b = teste::botao(p, nome);
                    QVERIFY2(b, aqui.constData());
                    QVERIFY2(b->isEnabled() == !pp.cinzentos, aqui.constData());
                    if (pp.cinzentos)
                        continue;
                    b->click();
                    QVERIFY2(teste::textosMensagens(mensagens) == QStringList{esperada},
                             (aqui + ": " + teste::textosMensagens(mensagens).join(" | ").toUtf8()).constData());
                    QVERIFY2(p->focusWidget() == lista, aqui.constData());
                    QWidget* seguinte = pp.seguinte();
                    QVERIFY2(!seguinte || !seguinte->isVisible(), aqui.constData());
                }
            };
            if (consulta) {
                confere(kCargo, l.numero);
                QVERIFY(!QTest::currentTestFailed());
                fecha();
                continue;
            }
            confere(QStringLiteral("Escolha primeiro a proposta."), l.numero);
            QVERIFY(!QTest::currentTestFailed());
            teste::escolhe(l.numero, kNumEscolha);
            if (l.versao->currentText().isEmpty()) {
                confere(QStringLiteral("Escolha primeiro a versão da proposta %1.").arg(kNumEscolha), l.versao);
                QVERIFY(!QTest::currentTestFailed());
                teste::escolhe(l.versao, 0);
            }
            QCOMPARE(l.versao->currentText(), QStringLiteral("0"));
            confere(QStringLiteral("Escolha primeiro o item da proposta %1 versão 0.").arg(kNumEscolha), l.item);
            QVERIFY(!QTest::currentTestFailed());
            fecha();
        }
        QStringList depois;
        for (const QString& t : tabelas)
            depois << db::scalar(banco->db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toString();
        QCOMPARE(depois, antes);
    }

    // The package page has no lists: opened on a proposal without an item, its commands say that the
    // item is still to be chosen.
    void pacoteSemItemDizOQueEscolher_data() { teste::linhasBanco(); }
    void pacoteSemItemDizOQueEscolher()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        banco = std::make_unique<teste::BancoTeste>(backend);
        teste::insereProposta(banco->db(), kNumEscolha);
        teste::entraComo(kAdmin);
        sessao().Linha_Proposta_Atual.clear();
        abrePacote(nullptr, kNumEscolha, QStringLiteral("0"));
        auto* p = pagina<TfAcesTorve>(Conjunto::Pacote);
        QVERIFY(p);
        QCOMPARE(teste::textosMensagens(mensagens), QStringList());
        for (const char* nome : {"btnGravar", "btnPrecos", "btnDesenhos", "btnPCQ"}) {
            mensagens.clear();
            teste::botao(p, QLatin1String(nome))->click();
            QCOMPARE(teste::textosMensagens(mensagens),
                     QStringList{QStringLiteral("Escolha primeiro o item da proposta %1 versão 0.").arg(kNumEscolha)});
            QVERIFY(p->isVisible());
        }
        QCOMPARE(db::scalar(banco->db(), "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?",
                            {kNumEscolha}).toInt(),
                 0);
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
