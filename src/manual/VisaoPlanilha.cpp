// The price sheet of a manual line on screen.
#include "manual/VisaoPlanilha.h"

#include "ui/CampoNumero.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace vortiga::manual {

namespace {

using precos::Celula;
using precos::Estilo;

// The one-argument form lets this be handed to gradePlanilha as its translator.
QString tr_(const QString& t)
{
    return ui::tr_(t);
}

// Arial 8 for the sheet; bold, italic, or bold 10 for the rows that ask for it.
QFont fonteDe(Estilo e)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(e == Estilo::Total ? 10 : 8);
    f.setBold(e == Estilo::Negrito || e == Estilo::Total);
    f.setItalic(e == Estilo::Italico);
    return f;
}

constexpr int kFolgaColuna = 8; // pixels of padding added to each column's width

} // namespace

// ---------------------------------------------------------------------------------------------

ModeloPlanilhaManual::ModeloPlanilhaManual(QObject* pai) : QAbstractTableModel(pai) {}

// Only the pointer is kept, and data, flags and setData go on reading through it, so a sheet about
// to be destroyed must first be replaced here by another or by nullptr. The grid is built inside
// the reset, so views never see the new sheet with the old rows.
void ModeloPlanilhaManual::definePlanilha(PlanilhaManual* p)
{
    beginResetModel();
    p_ = p;
    grade_ = p_ ? gradePlanilha(*p_, tr_) : std::vector<precos::LinhaGrade>{};
    endResetModel();
}

// Rebuilds the whole grid, since one edit can change formula cells in other rows. With the same
// number of rows only dataChanged goes out, which leaves the selection in place: a 12-row grid
// that stays at 12 reports rows 0 to 11. Going from 12 to 13 rows takes a full reset instead.
void ModeloPlanilhaManual::atualiza()
{
    std::vector<precos::LinhaGrade> nova = p_ ? gradePlanilha(*p_, tr_) : std::vector<precos::LinhaGrade>{};
    if (nova.size() != grade_.size()) {
        beginResetModel();
        grade_ = std::move(nova);
        endResetModel();
        return;
    }
    grade_ = std::move(nova);
    if (!grade_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColunasManual - 1));
}

// A table has no children, so a valid parent has to answer zero here and in columnCount.
int ModeloPlanilhaManual::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(grade_.size());
}

int ModeloPlanilhaManual::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : kColunasManual;
}

QVariant ModeloPlanilhaManual::data(const QModelIndex& i, int papel) const
{
    // The column is checked against the row's own length and not kColunasManual, so a row with
    // fewer cells gives empty values past its end.
    if (!i.isValid() || i.row() >= int(grade_.size()) || i.column() >= int(grade_[std::size_t(i.row())].size()))
        return {};
    const Celula& c = grade_[std::size_t(i.row())][std::size_t(i.column())];
    switch (papel) {
    // The grid speaks the interface language (gradePlanilha); a description is edited as stored.
    case Qt::DisplayRole: return c.texto;
    case Qt::ToolTipRole: return c.numero || c.texto.isEmpty() ? QVariant() : QVariant(c.texto); // a cut description
    case Qt::EditRole: return p_ ? textoEdicao(*p_, i.row(), i.column()) : QString();
    case Qt::FontRole: return fonteDe(c.estilo);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (c.numero ? Qt::AlignRight : Qt::AlignLeft));
    // The shade follows the grid's own flag, while flags() asks celulaEditavel on the sheet. A
    // change to what can be edited has to keep the two in step, or the colour will mislead the
    // user.
    case Qt::BackgroundRole:
        return c.editavel ? QVariant() : QVariant(QApplication::palette().color(QPalette::AlternateBase));
    default: return {};
    }
}

QVariant ModeloPlanilhaManual::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (o == Qt::Horizontal && papel == Qt::DisplayRole) {
        const QStringList t = titulosPlanilha();
        return secao >= 0 && secao < t.size() ? tr_(t[secao]) : QString();
    }
    if (o == Qt::Horizontal && papel == Qt::FontRole)
        return fonteDe(Estilo::Negrito);
    if (o == Qt::Vertical && papel == Qt::DisplayRole)
        return secao + 1;
    return QAbstractTableModel::headerData(secao, o, papel);
}

Qt::ItemFlags ModeloPlanilhaManual::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (p_ && i.isValid() && celulaEditavel(*p_, i.row(), i.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloPlanilhaManual::setData(const QModelIndex& i, const QVariant& v, int papel)
{
    if (papel != Qt::EditRole || !i.isValid() || !p_)
        return false;
    // A message back from editaCelula means the value was refused: it is passed on through
    // recusada and the grid is left as it was. No message means the sheet has taken the value.
    if (const std::optional<Mensagem> m = editaCelula(*p_, i.row(), i.column(), v.toString())) {
        emit recusada(*m);
        return false;
    }
    // The grid is renewed before editada goes out, so whoever listens already reads the recomputed
    // totals from the model.
    atualiza();
    emit editada();
    return true;
}

// ---------------------------------------------------------------------------------------------

VisaoPlanilha::VisaoPlanilha(QWidget* pai) : QTableView(pai), modelo_(new ModeloPlanilhaManual(this))
{
    setObjectName(QStringLiteral("plPrecos"));
    setModel(modelo_);
    // Its numeric cells read what is typed through the one reader, refusing by name.
    setItemDelegate(new ui::DelegadoNumero(
        [this](const QModelIndex& i) -> std::optional<ui::CampoNumero> {
            // The sheet is asked for at each call and not captured, so the delegate follows
            // whatever mostra puts in the model. No sheet, or a cell that celulaNumerica does not
            // know, yields no numeric field.
            const PlanilhaManual* p = modelo_->planilha();
            const std::optional<precos::CelulaNumerica> c = p ? celulaNumerica(*p, i.row(), i.column()) : std::nullopt;
            if (!c)
                return std::nullopt;
            return ui::CampoNumero{precos::campoNumero(c->tipo), c->rotulo};
        },
        this));
    setFont(fonteDe(Estilo::Normal));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height comes from the largest font in use, the bold 10 of the total, so that every row
    // can share one fixed height without clipping.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(fonteDe(Estilo::Total)).height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);

    // Must run before the minimum width is set, because larguraColunas adds up the widths the
    // columns have at that moment.
    aplicaLarguras();
    // Never narrower than its columns: the sheet has no horizontal scroll bar.
    setMinimumWidth(larguraColunas() + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);

    // A reset can bring a new set of columns to the header, so the widths are applied again after
    // each one.
    connect(modelo_, &QAbstractItemModel::modelReset, this, &VisaoPlanilha::aplicaLarguras);
    connect(modelo_, &ModeloPlanilhaManual::editada, this, &VisaoPlanilha::alterada);
    connect(modelo_, &ModeloPlanilhaManual::recusada, this, [this](const Mensagem& m) { ui::avisa(this, m); });
}

// The same pointer is only read again, which spares the selection while the row count holds; a
// different one resets the model. That is why a caller may repeat the call after each outside
// change.
void VisaoPlanilha::mostra(PlanilhaManual* p)
{
    p_ = p;
    if (modelo_->planilha() == p)
        modelo_->atualiza();
    else
        modelo_->definePlanilha(p);
}

void VisaoPlanilha::defineNome(const QString& nome)
{
    nome_ = nome;
}

QString VisaoPlanilha::nome() const
{
    return nome_;
}

// A width of 2560 with an average character of 6 pixels gives 10 characters, 60 pixels, and 68
// with the padding. The division is done in floating point and rounded once at the end, so narrow
// columns do not lose their fraction.
void VisaoPlanilha::aplicaLarguras()
{
    // Widths in 1/256 of the average character of the sheet's font.
    const double caractere = QFontMetrics(fonteDe(Estilo::Normal)).averageCharWidth();
    const std::vector<int>& larguras = largurasPlanilha();
    for (std::size_t c = 0; c < larguras.size(); ++c)
        setColumnWidth(int(c), int(std::lround(larguras[c] / 256.0 * caractere)) + kFolgaColuna);
}

// Adds the widths now on screen, padding included, and not the nominal ones of largurasPlanilha.
int VisaoPlanilha::larguraColunas() const
{
    int w = 0;
    for (int c = 0; c < kColunasManual; ++c)
        w += columnWidth(c);
    return w;
}

} // namespace vortiga::manual
