// The layout of the first slurry data-sheet page: the proposal, the feed conditions, the
// particle-size analysis and the operating conditions.
#include "datasheets/DataSheetPolpa1.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vortiga::folhas {

using escopo::tela::campo;
using escopo::tela::campoExibido;
using escopo::tela::grupo;
using escopo::tela::lista;
using escopo::tela::textos;

namespace {

// A row of a group: caption (spanning the first two columns unless `sub` is given), field, unit.
void linha(QGridLayout* g, int row, const char* legenda, const char* nomeRotulo, QWidget* campo, const char* unidade = nullptr,
           const char* sub = nullptr, const char* nomeSub = nullptr)
{
    // parentWidget gives the widget the grid is installed on, here the group box, so the grid must
    // already belong to its box when this runs. A grid not yet installed would give null, and the
    // labels would have no parent.
    QWidget* pai = g->parentWidget();
    // The field is handed to the label that stands next to it. With no `sub` that is the main
    // caption; with one, the main caption gets null and the second label takes the field.
    QLabel* rotulo = ui::novoRotulo(pai, QString::fromUtf8(legenda), QLatin1String(nomeRotulo), sub ? nullptr : campo);
    if (sub) {
        g->addWidget(rotulo, row, 0);
        g->addWidget(ui::novoRotulo(pai, QString::fromUtf8(sub), QLatin1String(nomeSub), campo), row, 1);
    } else {
        // Spanning columns 0 and 1 keeps plain rows in line with rows that have a second caption,
        // since both put the field in column 2.
        g->addWidget(rotulo, row, 0, 1, 2);
    }
    g->addWidget(campo, row, 2);
    // The unit label is named after the caption with "_Un" added, so "lblD50" gives "lblD50_Un".
    // Code that changes a unit later finds the label by that name. A null unit makes no label and
    // leaves column 3 free for a widget the caller adds.
    if (unidade)
        g->addWidget(ui::novoRotulo(pai, QString::fromUtf8(unidade), QLatin1String(nomeRotulo) + QStringLiteral("_Un")), row, 3);
}

} // namespace

// Creates the widgets of the page and stores them in the public members, which page 2 also reads.
// It only builds: lists are left to be filled and buttons to be connected elsewhere, so it has to
// run before anything that touches a member.
void TfDataSheetPolpa1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);
    // One pointer serves all the groups: each call to `grupo` sets it to the grid of the new box.
    // The rows of a group must therefore be added before the next `grupo` call, or they land in
    // the wrong box.
    QGridLayout* g = nullptr;

    // Proposal and line.
    auto* gbProposta = grupo(this, "gbProposta", QStringLiteral("Proposta"), &g);
    dblcbNum_Proposta = lista(gbProposta, "dblcbNum_Proposta", 120);
    eVersao_Proposta = lista(gbProposta, "eVersao_Proposta", 50);
    dblcbLinha_Proposta = lista(gbProposta, "dblcbLinha_Proposta", 70);
    RadioGroup1 = ui::novoGrupo(gbProposta, "RadioGroup1", QString(), textos({"Básica", "Altern."}), 2, 0);
    Panel5 = new QFrame(gbProposta);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QHBoxLayout(Panel5);
    painel->setContentsMargins(4, 2, 4, 2);
    eLinha_Ref_Altern = campo(Panel5, "eLinha_Ref_Altern", 40, 4);
    // The pattern lets digits through and also an empty field, so whoever reads the reference line
    // must still deal with a blank.
    eLinha_Ref_Altern->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eLinha_Ref_Altern));
    BitBtn2 = ui::novoBotao(Panel5, QStringLiteral("&Ok"), QStringLiteral("BitBtn2"));
    painel->addWidget(ui::novoRotulo(Panel5, QStringLiteral("Linha de Referência:"), QStringLiteral("lblLinha_Ref"), eLinha_Ref_Altern));
    painel->addWidget(eLinha_Ref_Altern);
    painel->addWidget(BitBtn2);
    // An explicit hide outlasts the showing of the page: the reference panel stays out of sight
    // until code shows it by name.
    Panel5->hide();
    cbNome_Padrao_Unitario = lista(gbProposta, "cbNome_Padrao_Unitario", 90, true);
    // lineEdit() exists only on an editable combo box, which the last argument `true` of `lista`
    // asks for. Without it the call would return null and this line would crash. The same holds
    // for the other lists given a length limit here.
    cbNome_Padrao_Unitario->lineEdit()->setMaxLength(10);
    cbMoeda = lista(gbProposta, "cbMoeda", 70, true);
    cbMoeda->lineEdit()->setMaxLength(7);
    eNome_Fantasia = campoExibido(gbProposta, "eNome_Fantasia", 160);
    // In Qt the limit also cuts text set by code, not just typing: a client name of 25 characters
    // given to setText would show its first 20.
    eNome_Fantasia->setMaxLength(20);
    eTag = campo(gbProposta, "eTag", 120, 15);
    maiusculas(eTag);
    eQtd_Bombas = campo(gbProposta, "eQtd_Bombas", 40, 2);
    eQtd_Bombas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eQtd_Bombas));
    cbModelo = lista(gbProposta, "cbModelo", 150);
    cbModelo->setMaxVisibleItems(20);
    cbTamanho = lista(gbProposta, "cbTamanho", 110);
    cbTamanho->setMaxVisibleItems(20);
    // Caption, label name, field, then row and column of the caption; the field goes one row
    // below. "Tag" at 2, 2 puts its caption in row 2 and its field in row 3. The table copies the
    // pointers, so it must come after the widgets are created. Columns 3 and 4 of the first pair
    // of rows are left out for the radio group and the reference panel.
    const std::tuple<const char*, const char*, QWidget*, int, int> cabecalho[] = {
        {"Número", "lblNum_Proposta", dblcbNum_Proposta, 0, 0}, {"Rv", "lblVersao", eVersao_Proposta, 0, 1},
        {"Item", "lblLinha", dblcbLinha_Proposta, 0, 2},      {"Padr. unit.", "lblPadrao", cbNome_Padrao_Unitario, 0, 5},
        {"Moeda", "lblMoeda", cbMoeda, 0, 6},                 {"Cliente", "lblCliente", eNome_Fantasia, 2, 0},
        {"Tag", "lblTag", eTag, 2, 2},                        {"Qtde", "lblQtd", eQtd_Bombas, 2, 3},
        {"Modelo", "lblModelo", cbModelo, 2, 4},              {"Tamanho", "lblTamanho", cbTamanho, 2, 5},
    };
    for (const auto& [legenda, nome, w, row, col] : cabecalho) {
        g->addWidget(ui::novoRotulo(gbProposta, QString::fromUtf8(legenda), QLatin1String(nome), w), row, col);
        // The client name takes columns 0 and 1, which is why the table has no entry at row 2,
        // column 1.
        if (w == eNome_Fantasia)
            g->addWidget(w, row + 1, col, 1, 2);
        else
            g->addWidget(w, row + 1, col);
    }
    // Two rows high, so that the radio group covers both the caption row and the field row; the
    // panel beside it does the same.
    g->addWidget(RadioGroup1, 0, 3, 2, 1);
    g->addWidget(Panel5, 0, 4, 2, 1);
    // No widget sits in column 7. It takes the spare width and keeps the fields packed to the left
    // when the window grows.
    g->setColumnStretch(7, 1);
    raiz->addWidget(gbProposta);

    // Both layouts start without a parent and gain an owner when addLayout puts them into the
    // enclosing one. The left column stacks the feed conditions over the particle-size analysis;
    // the operating conditions stand to its right.
    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;

    // Feed conditions.
    auto* gbAlimentacao = grupo(this, "gbAlimentacao", QStringLiteral("Condições de Alimentação"), &g);
    cbLiquido_Bombear = lista(gbAlimentacao, "cbLiquido_Bombear", 200, true);
    cbLiquido_Bombear->lineEdit()->setMaxLength(60);
    eD50 = campo(gbAlimentacao, "eD50", 80, 5);
    maiusculas(eD50);
    eDensidade_Solidos = campo(gbAlimentacao, "eDensidade_Solidos", 80, 5);
    maiusculas(eDensidade_Solidos);
    eTam_Max_Particula = campo(gbAlimentacao, "eTam_Max_Particula", 80, 7);
    ePeso_Especifico = campo(gbAlimentacao, "ePeso_Especifico", 80, 7);
    eViscosidade = campo(gbAlimentacao, "eViscosidade", 80, 7);
    cbViscosidade_Unidade = lista(gbAlimentacao, "cbViscosidade_Unidade", 60, true);
    cbViscosidade_Unidade->lineEdit()->setMaxLength(3);
    eDensidade_Polpa = campo(gbAlimentacao, "eDensidade_Polpa", 80, 6);
    eViscosidade_Polpa = campo(gbAlimentacao, "eViscosidade_Polpa", 80, 7);
    eConc_Solidos_Peso = campo(gbAlimentacao, "eConc_Solidos_Peso", 80, 7);
    eConc_Solidos_Vol = campo(gbAlimentacao, "eConc_Solidos_Vol", 80, 12);
    eVazao_Nominal = campo(gbAlimentacao, "eVazao_Nominal", 80, 5);
    eVazao_Solidos = campo(gbAlimentacao, "eVazao_Solidos", 80, 6);
    // Placed by hand instead of through `linha`, because this list has no unit and stretches over
    // the field and unit columns.
    g->addWidget(ui::novoRotulo(gbAlimentacao, QStringLiteral("Tipo de Polpa"), QStringLiteral("lblLiquido"), cbLiquido_Bombear),
                 0, 0, 1, 2);
    g->addWidget(cbLiquido_Bombear, 0, 2, 1, 2);
    linha(g, 1, "D50", "lblD50", eD50, "mícrons");
    linha(g, 2, "Densidade real dos sólidos", "lblDensidade_Solidos", eDensidade_Solidos, "t/m3");
    linha(g, 3, "Tamanho máximo da partícula", "lblTam_Max", eTam_Max_Particula, "mm");
    // The unit passed is not null, and that alone makes `linha` create lblPeso_Especifico_Un. With
    // a null unit the search below would find no label to fill.
    linha(g, 4, "Densidade do fluido", "lblPeso_Especifico", ePeso_Especifico, "");
    // The line's specific weight in the unit it is typed and kept in, as every form shows it.
    ui::defineValor(findChild<QLabel*>(QStringLiteral("lblPeso_Especifico_Un")), QString::fromUtf8(kUnidadePesoEspecifico));
    linha(g, 5, "Viscosidade do fluido", "lblViscosidade", eViscosidade);
    // The row above was made without a unit, so column 3 is free for this list: the viscosity unit
    // is chosen by the user instead of being a fixed label.
    g->addWidget(cbViscosidade_Unidade, 5, 3);
    linha(g, 6, "Densidade da polpa", "lblDensidade_Polpa", eDensidade_Polpa, "t/m3");
    linha(g, 7, "Viscosidade da polpa", "lblViscosidade_Polpa", eViscosidade_Polpa);
    // Held in a member, as Label27 is further down, whereas the unit labels made by `linha` can be
    // reached only by object name.
    Label19 = ui::novoRotulo(gbAlimentacao, QStringLiteral("CST"), QStringLiteral("Label19"));
    g->addWidget(Label19, 7, 3);
    linha(g, 8, "Concentr. sólidos (Em peso)", "lblConc_Peso", eConc_Solidos_Peso, "%");
    linha(g, 9, "Concentr. sólidos (Em volume)", "lblConc_Vol", eConc_Solidos_Vol, "%");
    linha(g, 10, "Vazão de polpa", "lblVazao", eVazao_Nominal);
    Label27 = ui::novoRotulo(gbAlimentacao, QStringLiteral("m3/h"), QStringLiteral("Label27"));
    g->addWidget(Label27, 10, 3);
    linha(g, 11, "Vazão de sólidos", "lblVazao_Solidos", eVazao_Solidos, "t/h");
    g->setColumnStretch(2, 1);
    // Row 12 lies just below the last field row and takes the spare height, so the rows above stay
    // close together.
    g->setRowStretch(12, 1);
    esquerda->addWidget(gbAlimentacao);

    // Particle-size analysis.
    auto* gbGranulometria = grupo(this, "gbGranulometria", QStringLiteral("Análise granulométrica dos sólidos"), &g);
    // The position in this table links three things: the sieve label, its retained percentage and
    // their column. The suffix only builds the object names. At i = 5 the fields are
    // eLb_Ret_Malha_M200 and eRet_Malha_M200, both in column 6, as column 0 is kept for the
    // captions.
    static const char* const sufixos[6] = {"20", "35", "48", "100", "200", "M200"};
    for (int i = 0; i < 6; ++i) {
        // A sieve label takes what its column holds (the last default, ">#200", has five characters).
        eLb_Ret_Malha[static_cast<size_t>(i)] =
            campo(gbGranulometria, QByteArray("eLb_Ret_Malha_").append(sufixos[i]).constData(), 50, 10);
        // The temporary QByteArray lives until the end of the whole statement, so the pointer from
        // constData stays valid during the call.
        eRet_Malha[static_cast<size_t>(i)] = campo(gbGranulometria, QByteArray("eRet_Malha_").append(sufixos[i]).constData(), 50, 4);
        g->addWidget(eLb_Ret_Malha[static_cast<size_t>(i)], 0, i + 1);
        g->addWidget(eRet_Malha[static_cast<size_t>(i)], 1, i + 1);
    }
    // Each caption serves a full row of six fields but can be tied to one widget, so it gets the
    // first.
    g->addWidget(ui::novoRotulo(gbGranulometria, QStringLiteral("Malha"), QStringLiteral("lblMalha"), eLb_Ret_Malha[0]), 0, 0);
    g->addWidget(ui::novoRotulo(gbGranulometria, QStringLiteral("% Retida"), QStringLiteral("lblRetida"), eRet_Malha[0]), 1, 0);
    esquerda->addWidget(gbGranulometria);
    meio->addLayout(esquerda, 1);

    // Operating conditions.
    auto* gbOperacao = grupo(this, "gbOperacao", QStringLiteral("Condições de operação"), &g);
    eCiclo_Trab = campo(gbOperacao, "eCiclo_Trab", 80, 20);
    cbServico = lista(gbOperacao, "cbServico", 120, true);
    cbServico->lineEdit()->setMaxLength(60);
    eTemperatura_Operacao = campo(gbOperacao, "eTemperatura_Operacao", 80, 8);
    ePotencia_Absorvida_Nominal = campo(gbOperacao, "ePotencia_Absorvida_Nominal", 80, 7);
    ePressao_Succao = campo(gbOperacao, "ePressao_Succao", 80, 7);
    ePressao_Descarga = campo(gbOperacao, "ePressao_Descarga", 80, 7);
    eAltura_Manometrica_Total = campo(gbOperacao, "eAltura_Manometrica_Total", 80, 8);
    eNpsh_Disponivel = campo(gbOperacao, "eNpsh_Disponivel", 80, 12);
    eNpsh_Requerido = campo(gbOperacao, "eNpsh_Requerido", 80, 12);
    eVeloc_Succao = campo(gbOperacao, "eVeloc_Succao", 80, 12);
    eVeloc_Recalque = campo(gbOperacao, "eVeloc_Recalque", 80, 12);
    eVeloc_Perif = campo(gbOperacao, "eVeloc_Perif", 80, 12);
    ePress_Max_Carc = campo(gbOperacao, "ePress_Max_Carc", 80, 12);
    linha(g, 0, "Ciclo de trabalho", "lblCiclo", eCiclo_Trab, "h/dia");
    linha(g, 1, "Serviço", "lblServico", cbServico);
    linha(g, 2, "Temperatura", "lblTemperatura", eTemperatura_Operacao, kUnidadeTemperatura);
    linha(g, 3, "Potenc.abs.", "lblPotencia", ePotencia_Absorvida_Nominal, "CV");
    linha(g, 4, "Pressão de sucção", "lblPressao_Succao", ePressao_Succao, "kgf/cm2");
    linha(g, 5, "Pressão de descarga", "lblPressao_Descarga", ePressao_Descarga, "kgf/cm2");
    linha(g, 6, "Altura manométrica total", "lblAltura", eAltura_Manometrica_Total, "m");
    // The two NPSH rows share one heading, which only the first row shows. The second still needs
    // its own label name, since the unit label is named from it: lblNpsh_Un here and lblNpsh2_Un
    // below. The speed rows work the same way.
    linha(g, 7, "NPSH:", "lblNpsh", eNpsh_Disponivel, "m", "Disponível", "lblNpsh_Disponivel");
    linha(g, 8, "", "lblNpsh2", eNpsh_Requerido, "m", "Requerido", "lblNpsh_Requerido");
    linha(g, 9, "Velocidade:", "lblVelocidade", eVeloc_Succao, "m/s", "Sucção", "lblVeloc_Succao");
    linha(g, 10, "", "lblVelocidade2", eVeloc_Recalque, "m/s", "Rec.", "lblVeloc_Recalque");
    linha(g, 11, "Vel.perif.rotor", "lblVeloc_Perif", eVeloc_Perif, "m/s");
    linha(g, 12, "Press.max.carc", "lblPress_Max", ePress_Max_Carc, "kgf/cm2");
    g->setColumnStretch(2, 1);
    g->setRowStretch(13, 1);
    // Stretch 1 here and 1 on the left column share the width equally between the two halves.
    meio->addWidget(gbOperacao, 1);
    // Only the middle part has a stretch factor, so extra window height goes there and not to the
    // proposal box or the buttons.
    raiz->addLayout(meio, 1);

    // Buttons.
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    bbtnProxima = ui::novoBotao(this, QStringLiteral("Próxima"), QStringLiteral("bbtnProxima"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    raiz->addLayout(linhaBotoes(bbtnAjuda, {bbtnProxima, bbtnCancelar, bbtnSair}, 100));
}

} // namespace vortiga::folhas
