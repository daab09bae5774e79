/*
 * Previews the hit rate of a market segment over the twelve months up to a chosen one. The month
 * box is read-only: focusing it opens a calendar, and accepting a date there writes the month
 * back. The event filter steers this exchange, with tag_ telling whether an opened calendar still
 * awaits a date. geraRelatorio then parses the box's text and takes the data through reading,
 * factor questions, scope note and layout, with Label5 showing the progress.
 */
#include "reports/FormRapS.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "reports/Abertura.h"
#include "reports/RapS.h"
#include "session/Relogio.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

namespace vortiga::relatorios {

namespace {

constexpr const char* kSemLinhas = "Nenhuma proposta atende às condições escolhidas.";

// Day and month carry no leading zero: 5 March 2024 gives "5/3/2024".
QString dicaData(const QDate& d)
{
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// The day kept, within the month's days.
QDate mesmoDia(int ano, int mes, int dia)
{
    const QDate primeiro(ano, mes, 1);
    // Day 31 taken to February 2023 becomes min(31, 28) = 28. For a month that does not exist
    // daysInMonth() is 0, and the result is an invalid date.
    return QDate(ano, mes, std::min(dia, primeiro.daysInMonth()));
}

} // namespace

TfRAPS::TfRAPS(QWidget* pai)
    : FormRelatorio(pai, QStringLiteral("TfRAPS"), QStringLiteral("Aproveitamento de Propostas - por Segmento"))
{
    btnImprimir->setObjectName(QStringLiteral("BitBtn1"));

    DBLookupComboBox1 = ui::novoCombo(this, "DBLookupComboBox1", false);
    linha(QStringLiteral("&Segmento de Mercado"), DBLookupComboBox1, QStringLiteral("Label1"));
    ComboBox1 = criaMoeda(QStringLiteral("ComboBox1"));
    linha(QStringLiteral("&Valores em"), ComboBox1, QStringLiteral("Label2"));
    Edit1 = ui::novoEdit(this, QStringLiteral("Edit1"), 90);
    Edit1->setReadOnly(true);
    linha(QStringLiteral("&Propostas Registradas nos últimos 12 mêses até"), Edit1, QStringLiteral("Label3"));

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The months the month box can hold (a year of four digits), never a page before them.
    Calendar1->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    Calendar1->hide();
    passageiro(Calendar1);
    painel()->addRow(Calendar1);

    RGTipo = ui::novoGrupo(this, "RGTipo", QStringLiteral("Tipo de Relatório"),
                           {QStringLiteral("Compra"), QStringLiteral("Projeto"), QStringLiteral("Geral")}, 2, 2);
    painel()->addRow(RGTipo);
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Idioma do Relat."), itensIdioma(), 1, 0);
    painel()->addRow(RadioGroup1);

    Label5 = ui::novoRotulo(this, QString(), QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    f.setItalic(true);
    Label5->setFont(f);
    Label5->hide();
    linhaPassageira(Label5);

    Edit1->installEventFilter(this);
    Calendar1->installEventFilter(this);
    // The day grid is a view inside the calendar that gets keys and focus events itself, so a
    // filter on the calendar alone would miss them.
    if (auto* vista = Calendar1->findChild<QTableView*>())
        vista->installEventFilter(this);
    connect(Calendar1, &QCalendarWidget::selectionChanged, this,
            [this] { Calendar1->setToolTip(dicaData(Calendar1->selectedDate())); });
    connect(Calendar1, &QCalendarWidget::activated, this, [this](const QDate&) { aceitaData(); });
}

void TfRAPS::carregaListas()
{
    const QString segmento = DBLookupComboBox1->currentText();
    {
        const QSignalBlocker bloqueio(DBLookupComboBox1);
        DBLookupComboBox1->clear();
        DBLookupComboBox1->addItems(gerencial::listaSegmentos(db::database()));
        // Undoes the automatic choice of the first entry that addItems makes in an empty box; a
        // segment no longer found gives -1, no choice.
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(segmento));
    }
    carregaMoedas(ComboBox1);
    // Today's month is set on the first load only, so later reloads keep the month the user
    // picked.
    if (!mesIniciado_) {
        mesIniciado_ = true;
        Calendar1->setSelectedDate(relogio::hoje());
        Edit1->setText(gerencial::textoMesRapS(Calendar1->selectedDate()));
    }
    DBLookupComboBox1->setFocus();
}

void TfRAPS::mostraCalendario()
{
    // The calendar opens on the month the box holds, however it got there.
    if (const auto mes = gerencial::leMesRapS(Edit1->text())) {
        // leMesRapS gives month first and year second, while mesmoDia wants the year first. With
        // day 31 selected and February 2023 in the box, the calendar opens on 28 February.
        const QDate d = mesmoDia(mes->second, mes->first, Calendar1->selectedDate().day());
        // A month outside the calendar's range leaves the selected date as it was.
        if (d >= Calendar1->minimumDate() && d <= Calendar1->maximumDate())
            Calendar1->setSelectedDate(d);
    }
    Calendar1->show();
    // Stays 1 until a date is accepted, which lets aceitaData write to the month box.
    tag_ = 1;
    // Set here as well, because selectionChanged is not sent when the date stays the same.
    Calendar1->setToolTip(dicaData(Calendar1->selectedDate()));
    Calendar1->setFocus();
}

void TfRAPS::escondeCalendario()
{
    Calendar1->hide();
}

void TfRAPS::aceitaData()
{
    // The box is written once per opening: a second call, from a key and from the activated signal
    // for example, finds tag_ at 0 and changes nothing.
    if (tag_ == 1)
        Edit1->setText(gerencial::textoMesRapS(Calendar1->selectedDate()));
    tag_ = 0;
    escondeCalendario();
}

// Works out the date a page key leads to; a key other than PageUp counts as PageDown. Without
// Ctrl, PageUp goes back a month and PageDown forward, so the direction is the reverse of the Ctrl
// case. The day survives only across a year's end: 15 January 2024 with PageUp gives 15 December
// 2023, but 15 March 2024 gives 1 February 2024.
QDate TfRAPS::dataDaTecla(const QDate& d, int tecla, bool ctrl)
{
    if (ctrl) // Ctrl+PageUp: one year later; Ctrl+PageDown: one year earlier; day 1
        return QDate(d.year() + (tecla == Qt::Key_PageUp ? 1 : -1), d.month(), 1);
    if (tecla == Qt::Key_PageUp)
        return d.month() == 1 ? mesmoDia(d.year() - 1, 12, d.day()) : QDate(d.year(), d.month() - 1, 1);
    return d.month() == 12 ? mesmoDia(d.year() + 1, 1, d.day()) : QDate(d.year(), d.month() + 1, 1);
}

// True means the key is used up and the calendar's own handling must not see it; false lets it
// through, as for Shift+PageUp.
bool TfRAPS::teclaCalendario(int tecla, Qt::KeyboardModifiers mods)
{
    // Keys of the numeric pad carry this extra flag; without dropping it, their PageUp and
    // PageDown would fail the modifier test below.
    mods &= ~Qt::KeypadModifier;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        aceitaData();
        return true;
    }
    if (tecla != Qt::Key_PageUp && tecla != Qt::Key_PageDown)
        return false;
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier)
        return false;
    const QDate d = dataDaTecla(Calendar1->selectedDate(), tecla, mods == Qt::ControlModifier);
    if (d.isValid())
        Calendar1->setSelectedDate(d);
    return true;
}

bool TfRAPS::eventFilter(QObject* o, QEvent* e)
{
    // For an object that is not a widget the cast gives null, and isAncestorOf(null) is false.
    const bool doCalendario = o == Calendar1 || (Calendar1->isAncestorOf(qobject_cast<QWidget*>(o)));
    if (o == Edit1 && e->type() == QEvent::FocusIn) {
        mostraCalendario();
    } else if (doCalendario && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (teclaCalendario(k->key(), k->modifiers()))
            return true;
    } else if (doCalendario && e->type() == QEvent::FocusOut) {
        // Leaving the calendar hides it; the month box stays as it was.
        QWidget* foco = QApplication::focusWidget();
        // The calendar stays open while the focus moves among its own parts, or when no widget of
        // the application has it.
        if (Calendar1->isVisible() && foco && foco != Calendar1 && !Calendar1->isAncestorOf(foco))
            escondeCalendario();
    }
    return FormRelatorio::eventFilter(o, e);
}

void TfRAPS::status(const QString& texto)
{
    Label5->setText(texto);
    Label5->setVisible(!texto.isEmpty());
    Label5->repaint();
}

void TfRAPS::geraRelatorio()
{
    if (!exige(DBLookupComboBox1, DBLookupComboBox1->currentText(), "Indique um Segmento de Mercado.") ||
        !exige(ComboBox1, ComboBox1->currentText(), "Indique uma Moeda.") ||
        !exige(Edit1, Edit1->text(), "Indique um mês final."))
        return;
    // A text that is present but cannot be read as a month gets the same message as an empty box.
    const auto mes = gerencial::leMesRapS(Edit1->text());
    if (!mes) {
        ui::informa(this, Mensagem("Indique um mês final."));
        Edit1->setFocus();
        return;
    }
    gerencial::EntradasRapS e;
    e.segmento = DBLookupComboBox1->currentText();
    e.moeda = ComboBox1->currentText().trimmed();
    e.mes = mes->first;
    e.ano = mes->second;
    // The order has to follow the captions of RGTipo, since the button's index picks the class: 1
    // is Projeto. The clamp turns -1 into 0, Compra.
    static const gerencial::Classe classes[] = {gerencial::Classe::Compra, gerencial::Classe::Projeto,
                                                gerencial::Classe::Geral};
    e.classe = classes[std::clamp(RGTipo->itemIndex(), 0, 2)];
    const quint8 idioma = quint8(std::clamp(RadioGroup1->itemIndex(), 0, 2));
    const gerencial::ContextoRelatorio ctx = contexto(idioma);

    status(QStringLiteral("Atualizando Valores. Por Favor Aguarde ..."));
    std::vector<gerencial::LinhaLidaRapS> linhas;
    try {
        linhas = gerencial::leRapS(db::database(), e, ctx);
    } catch (const db::DbError& erro) {
        status({});
        ui::erro(this, erro);
        return;
    }
    const gerencial::EscopoRelatorio escopo{{}, {}, gerencial::selecaoRapS(e)};
    // Cleared before vazio, which may show a message; with rows read, the text stays up during the
    // factor questions.
    if (linhas.empty())
        status({});
    if (vazio(linhas.empty(), escopo, Mensagem(kSemLinhas))) {
        DBLookupComboBox1->setFocus();
        return;
    }
    const std::optional<gerencial::Fatores> fatores = pedeFatores(gerencial::moedasRapS(linhas), e.moeda, ctx);
    if (!fatores)
        return; // the form is going
    const std::optional<QString> nota = alcance(escopo, idioma);
    if (!nota) {
        status({});
        return;
    }
    gerencial::ConteudoRapS conteudo = gerencial::conteudoRapS(linhas, *fatores, e, ctx.hoje, idioma);
    conteudo.alcance = *nota;
    status(QStringLiteral("Imprimindo. Por Favor Aguarde ..."));
    // After the preview, as after a print: "Impressão Concluida!" for a moment.
    saida(relatorio::Papel::Carta, true, true,
          [&conteudo, idioma](const relatorio::Medidor& m) {
              // One measurer serves both the layout and the assembly, so the two work from the
              // same measures; it lives until the document is returned.
              const gerencial::MedidorMemoRapS memo(m);
              relatorio::Relatorio r = gerencial::layoutRapS(conteudo, memo);
              return relatorio::monta(r, gerencial::opcoesRelatorio(db::database(), idioma, &memo));
          },
          QString::fromUtf8(kSemLinhas), true);
    status({});
    DBLookupComboBox1->setFocus();
}

void abreRapS(QWidget* principal)
{
    // principal becomes the form's parent, so Qt deletes the form with it at the latest.
    ui::abreFormTrabalho(principal, new TfRAPS(principal));
}

} // namespace vortiga::relatorios
