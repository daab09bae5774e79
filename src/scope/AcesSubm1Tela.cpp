// The layout of the first submersible scope page: the proposal header and the motor, execution,
// cable, chain and hose groups.
#include "scope/AcesSubm1.h"

#include "scope/Cabecalho.h"
#include "ui/Componentes.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vortiga::escopo {

using tela::campo;
using tela::campoExibido;
using tela::grupo;
using tela::lista;
using tela::textos;

namespace {

// Only digits may be typed.
void soDigitos(std::initializer_list<QLineEdit*> campos)
{
    // The expression also accepts an empty field. A validator restricts typing only: setText()
    // passes it by, so a stored value with other characters is still shown. Each validator is
    // owned by its field and goes with it.
    for (QLineEdit* c : campos)
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), c));
}

// A row "caption field unit" of a grid; the caption (and unit) are added to `rotulos`.
void linhaDaGrade(QGridLayout* g, QWidget* pai, int linha, const char* titulo, const char* nome, QWidget* campo,
                  const char* unidade = nullptr, QList<QWidget*>* rotulos = nullptr)
{
    // The name given is that of the caption; the unit label gets the same name with "_Un" added,
    // as in lblCabo_Qtd_Un. Without a unit the third column of the row stays empty. Labels
    // gathered in the list are those mostraTela() later greys together with their fields.
    auto* r = ui::novoRotulo(pai, QString::fromUtf8(titulo), QLatin1String(nome), campo);
    g->addWidget(r, linha, 0);
    g->addWidget(campo, linha, 1);
    if (rotulos)
        *rotulos << r;
    if (unidade) {
        auto* u = ui::novoRotulo(pai, QString::fromUtf8(unidade), QLatin1String(nome) + QStringLiteral("_Un"));
        g->addWidget(u, linha, 2);
        if (rotulos)
            *rotulos << u;
    }
}

} // namespace

// Creates the controls that liga(), leTela() and mostraTela() use without testing for null. A
// control taken out of here has to leave those methods too. The motor box fills the width under
// the header, and the four supply boxes share the row below it.
void TfAcesSubm1::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    // These three lists start empty. abre() fills the first, and each choice then fills the next.
    DBLookupComboBox1 = lista(this, "DBLookupComboBox1", 130);
    eVersao_Proposta = lista(this, "eVersao_Proposta", 50);
    DBLookupComboBox2 = lista(this, "DBLookupComboBox2", 70);
    tela::RotulosCabecalho rotulos{};
    raiz->addWidget(tela::grupoProposta(this, DBLookupComboBox1, eVersao_Proposta, DBLookupComboBox2, rotulos));
    lblCli = rotulos.cliente;
    lblTag = rotulos.tag;
    lblQtd = rotulos.qtd;
    lblMod = rotulos.modelo;
    lblTam = rotulos.tamanho;
    // Reused by the boxes below: after each call of grupo() it points to the grid of the newest
    // box, so the contents of one box must be complete before the next is created.
    QGridLayout* g = nullptr;

    // Motor.
    auto* gbMotor = grupo(this, "gbMotor", QStringLiteral("Motor"), &g);
    ePotencia_Absorvida_Nominal = campoExibido(gbMotor, "ePotencia_Absorvida_Nominal", 70);
    eRotacao_Nominal = campoExibido(gbMotor, "eRotacao_Nominal", 70);
    eTemperatura_Operacao = campoExibido(gbMotor, "eTemperatura_Operacao", 70);
    eNum_Polos = campoExibido(gbMotor, "eNum_Polos", 40);
    eFrequencia = campoExibido(gbMotor, "eFrequencia", 40);
    // Neither field is put in the grid, though mostraTela() still writes the line's values to
    // both. Left visible, they would lie over the corner of the box, as no layout places them.
    eNum_Polos->hide();
    eFrequencia->hide();
    // The last argument makes the list editable. Both lists need it, because liga() connects to
    // their lineEdit(), which is null in a list that cannot be typed in.
    cbMotor_Recomendado = lista(gbMotor, "cbMotor_Recomendado", 90, true);
    cbTensao_Operacao = lista(gbMotor, "cbTensao_Operacao", 90, true);
    // The voltages are a fixed list set once. The powers come from the state and are refilled by
    // mostraTela().
    ui::defineItens(cbTensao_Operacao, submersivel::tensoes());
    cbTensao_Operacao->lineEdit()->setMaxLength(10);
    eModelo_Tipo = campoExibido(gbMotor, "eModelo_Tipo", 140);
    RadioGroup1 = ui::novoGrupo(gbMotor, "RadioGroup1", QStringLiteral("Segurança"), textos({"Standard", "Explosão"}), 2, 0);
    struct Celula {
        const char* titulo;
        const char* nome;
        QWidget* campo;
        const char* unidade;
    };
    // The table copies the field pointers, so it must stay below the lines that create them. The
    // outer index is the grid row and the inner one the group of three columns that holds caption,
    // field and unit.
    const Celula celulas[2][3] = {
        {{"Potencia abs.", "lblPotencia_Absorvida", ePotencia_Absorvida_Nominal, ""},
         {"Rotação", "lblRotacao", eRotacao_Nominal, "rpm"},
         {"Temperatura", "lblTemperatura", eTemperatura_Operacao, "°C"}},
        {{"Potência", "lblMotor_Recomendado", cbMotor_Recomendado, "cv"},
         {"Tensão de operação", "lblTensao_Operacao", cbTensao_Operacao, nullptr},
         {"Tipo Motor", "lblModelo_Tipo", eModelo_Tipo, nullptr}}};
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 3; ++c) {
            const Celula& x = celulas[l][c];
            // Cell c starts at column c * 3: for c = 2 the caption is in column 6, the field in 7
            // and the unit in 8.
            g->addWidget(ui::novoRotulo(gbMotor, QString::fromUtf8(x.titulo), QLatin1String(x.nome), x.campo), l, c * 3,
                         Qt::AlignRight);
            g->addWidget(x.campo, l, c * 3 + 1);
            // Only a null pointer means no unit label, as for the voltage and the motor type.
            if (x.unidade) {
                QLabel* u = ui::novoRotulo(gbMotor, QString::fromUtf8(x.unidade), QLatin1String(x.nome) + QStringLiteral("_Un"));
                g->addWidget(u, l, c * 3 + 2);
                // The absorbed power in the unit the line keeps it in, set with the line.
                if (x.campo == ePotencia_Absorvida_Nominal)
                    lblUnPotencia_Absorvida = u;
            }
        }
    // Column 9 is the first one free after three cells of three columns, and the group spans both
    // rows.
    g->addWidget(RadioGroup1, 0, 9, 2, 1);
    // Columns 1, 4 and 7 hold the fields and take the extra width, while captions and units keep
    // their natural size.
    for (int c = 0; c < 3; ++c)
        g->setColumnStretch(c * 3 + 1, 1);
    raiz->addWidget(gbMotor);

    // Execution, cable, chain and hose side by side.
    auto* linha = new QHBoxLayout;
    // Shared by the four supply groups. "Incluso" must stay first, since the page converts index 0
    // to it and any other index to not included.
    const QStringList fornecimento = textos({"Incluso", "Não incluso"});

    auto* gbExecucao = grupo(this, "gbExecucao", QStringLiteral("Execução"), &g);
    rgExec_Forn = ui::novoGrupo(gbExecucao, "rgExec_Forn", QStringLiteral("Fornecimento"), fornecimento, 1, 1);
    // leTela() reads position 0 as fixed and 1 as movable, so these captions cannot be swapped
    // alone.
    rgExec_Tipo = ui::novoGrupo(gbExecucao, "rgExec_Tipo", QStringLiteral("Tipo"), textos({"Fixa", "Móvel"}), 1, 0);
    g->addWidget(rgExec_Forn, 0, 0);
    g->addWidget(rgExec_Tipo, 1, 0);
    // Row 2 is empty and takes the spare height, which keeps both groups at the top of the box.
    g->setRowStretch(2, 1);
    // The four boxes of this row are added with the same stretch, so extra width is shared equally
    // among them.
    linha->addWidget(gbExecucao, 1);

    auto* gbCabo = grupo(this, "gbCabo", QStringLiteral("Cabo elétrico"), &g);
    rgCabo = ui::novoGrupo(gbCabo, "rgCabo", QStringLiteral("Fornecimento"), fornecimento, 2, 0);
    eCabo_Qtd = campo(gbCabo, "eCabo_Qtd", 60, 6);
    eCabo_Bit = campo(gbCabo, "eCabo_Bit", 60, 30);
    eCabo_Cod = campo(gbCabo, "eCabo_Cod", 100, 20);
    // Spans the caption, field and unit columns, so the group does not widen the caption column
    // alone.
    g->addWidget(rgCabo, 0, 0, 1, 3);
    linhaDaGrade(g, gbCabo, 1, "Comprimento", "lblCabo_Qtd", eCabo_Qtd, "m", &rotulosCabo);
    linhaDaGrade(g, gbCabo, 2, "Bitola", "lblCabo_Bit", eCabo_Bit, "mm²", &rotulosCabo);
    linhaDaGrade(g, gbCabo, 3, "Código", "lblCabo_Cod", eCabo_Cod, nullptr, &rotulosCabo);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    linha->addWidget(gbCabo, 1);

    auto* gbCorrente = grupo(this, "gbCorrente", QStringLiteral("Corrente de içamento"), &g);
    rgCorr = ui::novoGrupo(gbCorrente, "rgCorr", QStringLiteral("Fornecimento"), fornecimento, 2, 0);
    eCorr_Qtd = campo(gbCorrente, "eCorr_Qtd", 60, 6);
    eCorr_Mat = campo(gbCorrente, "eCorr_Mat", 130, 80);
    eCorr_Cod = campo(gbCorrente, "eCorr_Cod", 100, 20);
    g->addWidget(rgCorr, 0, 0, 1, 3);
    linhaDaGrade(g, gbCorrente, 1, "Comprimento", "lblCorr_Qtd", eCorr_Qtd, "m", &rotulosCorrente);
    linhaDaGrade(g, gbCorrente, 2, "Material", "lblCorr_Mat", eCorr_Mat, nullptr, &rotulosCorrente);
    linhaDaGrade(g, gbCorrente, 3, "Código", "lblCorr_Cod", eCorr_Cod, nullptr, &rotulosCorrente);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);
    linha->addWidget(gbCorrente, 1);

    auto* gbMangueira = grupo(this, "gbMangueira", QStringLiteral("Mangueira"), &g);
    rgMang = ui::novoGrupo(gbMangueira, "rgMang", QStringLiteral("Fornecimento"), fornecimento, 2, 1);
    eMang_Qtd = campo(gbMangueira, "eMang_Qtd", 60, 6);
    eMang_Bit = campo(gbMangueira, "eMang_Bit", 60, 6);
    eMang_Mat = campo(gbMangueira, "eMang_Mat", 130, 80);
    eMang_Cod = campo(gbMangueira, "eMang_Cod", 100, 20);
    g->addWidget(rgMang, 0, 0, 1, 3);
    linhaDaGrade(g, gbMangueira, 1, "Comprimento", "lblMang_Qtd", eMang_Qtd, "m", &rotulosMangueira);
    linhaDaGrade(g, gbMangueira, 2, "Diâmetro", "lblMang_Bit", eMang_Bit, "mm", &rotulosMangueira);
    linhaDaGrade(g, gbMangueira, 3, "Material", "lblMang_Mat", eMang_Mat, nullptr, &rotulosMangueira);
    linhaDaGrade(g, gbMangueira, 4, "Código", "lblMang_Cod", eMang_Cod, nullptr, &rotulosMangueira);
    g->setColumnStretch(1, 1);
    // The hose has a fourth field row, so its empty stretching row is 5 where the cable and chain
    // boxes use 4.
    g->setRowStretch(5, 1);
    linha->addWidget(gbMangueira, 1);
    raiz->addLayout(linha);
    raiz->addStretch(1);

    // The two material fields are missing because they take free text. In the others neither a
    // comma nor a point can be typed, so lengths are whole metres: 12 is accepted and 12,5 is not.
    soDigitos({eCabo_Qtd, eCabo_Cod, eCabo_Bit, eCorr_Qtd, eCorr_Cod, eMang_Qtd, eMang_Bit, eMang_Cod});

    auto* botoes = new QHBoxLayout;
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn2"));
    btnProxima = ui::novoBotao(this, QStringLiteral("&Próxima"), QStringLiteral("btnProxima"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn1"));
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    // Added after the stretch, so these three stand at the right in this order and the help button
    // remains alone at the left.
    for (QPushButton* b : {btnProxima, BitBtn3, BitBtn1}) {
        b->setMinimumWidth(100);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
}

} // namespace vortiga::escopo
