/*
 * Runs the form from the database lists to a finished print request. The constructor builds and
 * then connects the widgets; each time the program shows the window, FormShow loads the models and
 * unit standards, and the choices of size and frequency then bring in the speeds. carregando_
 * silences the change handlers while code refills a list, and padrao_ with fatores_ remember which
 * units the typed figures are in, so a change of standard can convert them. Printing goes through
 * folhaImpressao, which hands over a sheet only when every check has passed.
 */
#include "app/CurvaCaracteristica.h"

#include "catalogue/ListasSelecao.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "hydraulics/CartasViscosidade.h"
#include "install/Instalacao.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "ui/CampoNumero.h"
#include "ui/Ajuda.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "units/PontoTrabalho.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace vortiga::app {

namespace {

// Offered from construction until cbTamanhoChange replaces them with the catalogue speeds of a
// chosen size.
const QStringList kRotacoesPadrao{QStringLiteral("3600"), QStringLiteral("1750"), QStringLiteral("1160"),
                                  QStringLiteral("880"),  QStringLiteral("710"),  QStringLiteral("560")};

// An empty field, or one holding "0" (a diameter never typed).
bool vazioOuZero(const QLineEdit* e)
{
    // Only the exact text "0" counts as zero. A text such as "00" passes here and is left to the
    // number reader, since both diameters are declared with a lower limit of 1.
    const QString t = e->text().trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

} // namespace

// monta must run before conecta, which needs the widgets to exist. It also means that the list
// filling done in monta reaches no handler, as nothing is connected yet.
TfCurvaCaracteristica::TfCurvaCaracteristica(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("fCurvaCaracteristica"));
    setWindowTitle(QStringLiteral("Curva Característica"));
    // Closing the window destroys the object, so it has to be created with new, and a plain
    // pointer kept to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    monta();
    conecta();
    ui::dimensionaJanela(this, QSize(1024, 700));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfCurvaCaracteristica::monta()
{
    constexpr int kLargura = 180; // every field of a column has the same width
    auto rotulo = [this](const char* texto, const char* nome, QWidget* campo) {
        return ui::novoRotulo(this, QString::fromUtf8(texto), QLatin1String(nome), campo);
    };
    auto edit = [this](const char* nome) {
        auto* e = ui::novoEdit(this, QLatin1String(nome));
        e->setFixedWidth(kLargura);
        return e;
    };
    auto combo = [this](const char* nome, bool editavel) {
        auto* c = ui::novoCombo(this, nome, editavel);
        c->setFixedWidth(kLargura);
        return c;
    };
    auto unidade = [this](const char* nome, const QString& texto = {}) {
        auto* l = ui::novoRotulo(this, QString(), QLatin1String(nome));
        ui::defineLegenda(l, texto, false);
        l->setMinimumWidth(40);
        return l;
    };
    auto grade = [] {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(10);
        return g;
    };

    // The pump and its duty point (left column).
    cbModelo = combo("cbModelo", false);
    cbTamanho = combo("cbTamanho", false);
    cbFrequencia = combo("cbFrequencia", false);
    cbFrequencia->addItems({QStringLiteral("50"), QStringLiteral("60")});
    // Adding items to an empty combo box selects the first one. Going back to -1 makes the user
    // choose the frequency, which cbTamanhoChange and folhaImpressao detect by a negative index.
    cbFrequencia->setCurrentIndex(-1);
    cbRotacao = combo("cbRotacao", true);
    preencheRotacoes(kRotacoesPadrao);
    eRotacaoImpressao = edit("eRotacaoImpressao");
    eVazao = edit("eVazao");
    lblQ1 = unidade("lblQ1");
    eAltura = edit("eAltura");
    lblH1 = unidade("lblH1");
    eVisc = edit("eVisc");
    eVisc->setMaxLength(7);
    rgUnid_Visc = ui::novoGrupo(this, "rgUnid_Visc", QString(), {QStringLiteral("SSU"), QStringLiteral("cSt")}, 2, 0);
    rgUnid_Visc->setFlat(true);
    rgUnid_Visc->layout()->setContentsMargins(0, 0, 0, 0);
    eNPSHr = edit("eNPSHr");
    lblH2 = unidade("lblH2");
    eDiametro_ext = edit("eDiametro_ext");
    ediametro = edit("ediametro");

    auto* esquerda = grade();
    int l = 0;
    // Each call fills the next grid row: caption, field and, when given, the unit beside it. The
    // order of the calls is the order on screen. Qt's default tab order follows the creation of
    // the widgets, so a field moved to another row should also be created in the matching place
    // above.
    auto fila = [&](const char* texto, const char* nome, QWidget* campo, QWidget* lado = nullptr) {
        esquerda->addWidget(rotulo(texto, nome, campo), l, 0);
        esquerda->addWidget(campo, l, 1);
        if (lado)
            esquerda->addWidget(lado, l, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++l;
    };
    fila("Modelo", "lblModelo", cbModelo);
    fila("Tamanho", "lblTamanho", cbTamanho);
    fila("Frequencia", "lblFrequencia", cbFrequencia, unidade("lblHz", QStringLiteral("Hz")));
    fila("Rotação Curva", "lblRotacao", cbRotacao, unidade("lblRpm1", QStringLiteral("rpm")));
    fila("Rotação Impres.", "lblRotacaoImpressao", eRotacaoImpressao, unidade("lblRpm2", QStringLiteral("rpm")));
    fila("Vazão", "lblVazao", eVazao, lblQ1);
    fila("Altura", "lblAltura", eAltura, lblH1);
    fila("Viscosidade", "lblVisc", eVisc, rgUnid_Visc);
    fila("NPSHr", "lblNPSHr", eNPSHr, lblH2);
    fila("Rotor Diam. Ext.", "lblDiametro_ext", eDiametro_ext, unidade("lblMm1", QStringLiteral("mm")));
    fila("Rotor Diam. Int.", "lbldiametro", ediametro, unidade("lblMm2", QStringLiteral("mm")));
    esquerda->setColumnMinimumWidth(2, 120);
    // Every number typed is read by the one reader, in the interface language's format.
    const numero::Campo positivo = numero::Campo::inteiro().entre(1, {});
    // The declaration goes on the line edit inside the combo box, the same one folhaImpressao
    // reads. It exists only because cbRotacao is editable; a list-only combo box returns null
    // here.
    ui::declaraNumero(cbRotacao->lineEdit(), positivo, QStringLiteral("Rotação Curva"));
    ui::declaraNumero(eRotacaoImpressao, positivo, QStringLiteral("Rotação Impres."));
    ui::declaraNumero(eVazao, numero::Campo::decimal(), QStringLiteral("Vazão"));
    // The only field declared exigido: folhaImpressao has no empty check of its own for the head,
    // unlike the flow, and leaves that case to the reader.
    ui::declaraNumero(eAltura, numero::Campo::decimal().exigido(), QStringLiteral("Altura"));
    ui::declaraNumero(eVisc, numero::Campo::decimal(), QStringLiteral("Viscosidade"));
    ui::declaraNumero(eNPSHr, numero::Campo::decimal(), QStringLiteral("NPSHr"));
    ui::declaraNumero(eDiametro_ext, positivo, QStringLiteral("Rotor Diam. Ext."));
    ui::declaraNumero(ediametro, positivo, QStringLiteral("Rotor Diam. Int."));

    // The header texts and the print choices (right column).
    eNref = edit("eNref");
    eSref = edit("eSref");
    eItem = edit("eItem");
    ui::declaraNumero(eItem, numero::Campo::inteiro(), QStringLiteral("Item"));
    eTag = edit("eTag");
    eProjeto = edit("eProjeto");
    cbNome_Padrao_Unitario = combo("cbNome_Padrao_Unitario", false);
    auto* direita = grade();
    const std::tuple<const char*, const char*, QWidget*> cabecalho[] = {
        {"N/Ref.", "lblNref", eNref}, {"S/Ref", "lblSref", eSref},         {"Item", "lblItem", eItem},
        {"Tag", "lblTag", eTag},      {"Projeto", "lblProjeto", eProjeto}, {"Padrão Unitário", "lblPadrao", cbNome_Padrao_Unitario}};
    int r = 0;
    for (const auto& [texto, nome, campo] : cabecalho) {
        direita->addWidget(rotulo(texto, nome, campo), r, 0);
        direita->addWidget(campo, r, 1);
        ++r;
    }
    RadioGroup1 = ui::novoGrupo(this, "RadioGroup1", QStringLiteral("Idioma para Impressão"),
                                {QStringLiteral("Português"), QStringLiteral("Espanhol"), QStringLiteral("Inglês")}, 1, 0);
    RadioGroup2 = ui::novoGrupo(this, "RadioGroup2", QStringLiteral("Tipo de Impressora"),
                                {QStringLiteral("Laser"), QStringLiteral("Jato de Tinta")}, 1, 0);
    auto* grupos = new QHBoxLayout;
    grupos->addWidget(RadioGroup1, 1, Qt::AlignTop);
    grupos->addWidget(RadioGroup2, 1, Qt::AlignTop);
    // After the six header rows r is 6: row 6 becomes a 10-pixel gap and the two choice groups go
    // on row 7, across both columns. A row added to cabecalho moves both down by itself.
    direita->setRowMinimumHeight(r++, 10);
    direita->addLayout(grupos, r, 0, 1, 2);

    auto* colunas = new QHBoxLayout;
    colunas->addStretch(1);
    colunas->addLayout(esquerda);
    colunas->addSpacing(60);
    colunas->addLayout(direita);
    colunas->addStretch(1);
    for (QGridLayout* g : {esquerda, direita})
        g->setAlignment(Qt::AlignTop);

    Imprimir = ui::novoBotao(this, QStringLiteral("&Imprimir"), QStringLiteral("Imprimir"));
    Imprimir->setDefault(true);
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Cancelar"), QStringLiteral("BitBtn2"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn3"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn1"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {Imprimir, BitBtn2, BitBtn3, BitBtn1}) {
        b->setMinimumWidth(110);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);

    auto* raiz = new QVBoxLayout(this);
    // The spare height is shared 1 to 2 above and below the content: with 300 pixels left over,
    // 100 go above and 200 below, so the fields sit a little higher than the middle.
    raiz->addStretch(1);
    raiz->addLayout(colunas);
    raiz->addSpacing(30);
    raiz->addLayout(botoes);
    raiz->addStretch(2);
}

void TfCurvaCaracteristica::conecta()
{
    // Both guards are needed, here and in the three connections below. Refilling a list makes Qt
    // select its first item, which carregando_ hides; clearing a list reports index -1, for which
    // there is nothing to look up.
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbModeloChange();
    });
    connect(cbTamanho, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbTamanhoChange();
    });
    connect(cbFrequencia, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbFrequenciaChange();
    });
    connect(cbNome_Padrao_Unitario, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!carregando_ && i >= 0)
            cbNome_Padrao_UnitarioChange();
    });
    connect(RadioGroup1, &ui::RadioGroup::itemIndexChanged, this, [this] { RadioGroup1Click(); });
    connect(Imprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { FormShow(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TfCurvaCaracteristica::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Reloading then would throw away the model and size already chosen.
    if (!e->spontaneous())
        FormShow();
}

// Shows the message, if there is one, and moves the focus to the field, if one is given. The
// result is always false, so a check can report and fail in a single expression, as obrigatorio
// does in folhaImpressao.
bool TfCurvaCaracteristica::falha(QWidget* campo, const QString& mensagem)
{
    if (!mensagem.isEmpty())
        ui::erro(this, mensagem);
    if (campo)
        campo->setFocus(Qt::OtherFocusReason);
    return false;
}

// Leaves no speed selected and the edit text empty, so a speed chosen or typed for another size is
// dropped and has to be given again before printing. The flag is simply set to false at the end,
// not restored: do not call this from inside another block that is holding it.
void TfCurvaCaracteristica::preencheRotacoes(const QStringList& itens)
{
    carregando_ = true;
    cbRotacao->clear();
    cbRotacao->addItems(itens);
    cbRotacao->setCurrentIndex(-1);
    carregando_ = false;
}

// ---------------------------------------------------------------------------------------------
// Lists and captions

void TfCurvaCaracteristica::FormShow()
{
    ui::Traduz_Form(this);
    // The group sends no signal for the choice it already has, so the print language is taken from
    // it here.
    RadioGroup1Click();
    try {
        const QSqlDatabase banco = db::database();
        // Both queries finish before any list is touched. When one of them throws, the form keeps
        // the lists it had instead of showing them half filled.
        const QStringList modelos = catalogo::ordenada(catalogo::modelosComCurva(banco));
        const QStringList padroes = nomesPadroesUnitarios(banco);
        carregando_ = true;
        cbModelo->clear();
        cbModelo->addItems(modelos);
        cbModelo->setCurrentIndex(-1);
        // The sizes belong to the model just deselected, so they go as well. The texts typed in
        // the other fields are not cleared.
        cbTamanho->clear();
        cbNome_Padrao_Unitario->clear();
        cbNome_Padrao_Unitario->addItems(padroes);
        cbNome_Padrao_Unitario->setCurrentIndex(padroes.isEmpty() ? -1 : 0);
        // Must be reset on the error path too; left true, it would keep the combo boxes from
        // reacting to the user.
        carregando_ = false;
    } catch (const db::DbError& e) {
        carregando_ = false;
        ui::erro(this, e);
    }
    // The first standard was selected while the handlers were silent, so the captions and factors
    // are brought up to date by this direct call. Figures already typed are converted if the
    // standard differs from the one they were in.
    Muda_Padrao_Unitario();
}

void TfCurvaCaracteristica::cbModeloChange()
{
    try {
        // Read before the list is cleared, so a database error leaves the previous sizes in place.
        // The speeds are not touched here; they change once a size is chosen.
        const QStringList tamanhos = catalogo::tamanhosDoModelo(db::database(), cbModelo->currentText());
        carregando_ = true;
        cbTamanho->clear();
        cbTamanho->addItems(tamanhos);
        cbTamanho->setCurrentIndex(-1);
        carregando_ = false;
    } catch (const db::DbError& e) {
        carregando_ = false;
        ui::erro(this, e);
    }
}

void TfCurvaCaracteristica::cbTamanhoChange()
{
    // The speeds depend on the frequency: without one the list keeps its items.
    if (cbFrequencia->currentIndex() < 0) {
        falha(cbFrequencia, QStringLiteral("Frequência obrigatória"));
        return;
    }
    try {
        preencheRotacoes(catalogo::rotacoesDoTamanho(db::database(), cbModelo->currentText(), cbTamanho->currentText(),
                                           cbFrequencia->currentText().toInt()));
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

// Lets size and frequency be chosen in either order. With the size first, cbTamanhoChange asks for
// the frequency and stops; choosing "60" then comes back through here and loads the speeds of that
// size at 60.
void TfCurvaCaracteristica::cbFrequenciaChange()
{
    if (cbTamanho->currentIndex() >= 0)
        cbTamanhoChange();
}

void TfCurvaCaracteristica::cbNome_Padrao_UnitarioChange()
{
    Muda_Padrao_Unitario();
}

void TfCurvaCaracteristica::Muda_Padrao_Unitario()
{
    // Stays empty both when the query fails and when the name is not found. The captions are then
    // blanked, but padrao_ and fatores_ keep the last standard that worked, so the next valid
    // choice still converts from the units the figures are really in.
    std::optional<PadraoUnitario> p;
    try {
        p = Carga_Padrao_Unitario(db::database(), cbNome_Padrao_Unitario->currentText());
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
    ui::defineLegenda(lblQ1, p ? p->Q_ORIGEM : QString(), false);
    ui::defineLegenda(lblH1, p ? p->H_ORIGEM : QString(), false);
    ui::defineLegenda(lblH2, p ? p->H_ORIGEM : QString(), false);
    // A standard the database no longer holds converts nothing: the figures stay in theirs.
    if (!p)
        return;
    // The figures typed keep their values, shown in the new standard's units, and the form says so.
    const Fatores_Unidade novos = p->fatores;
    bool convertido = false;
    // The flow uses the Q factor, while the head and the NPSHr share the H factor. The old factors
    // are still needed here, which is why fatores_ is replaced only after the loop. A field for
    // which converteFigura returns nothing keeps its text.
    for (const auto& [campo, de, para] : {std::tuple{eVazao, fatores_.Q_Fator, novos.Q_Fator},
                                          std::tuple{eAltura, fatores_.H_Fator, novos.H_Fator},
                                          std::tuple{eNPSHr, fatores_.H_Fator, novos.H_Fator}})
        if (const auto t = converteFigura(campo->text(), de, para)) {
            campo->setText(*t);
            convertido = true;
        }
    // The old name is saved before padrao_ is overwritten because the message names both
    // standards. The message comes last, when the form's state already matches the new one.
    const QString anterior = padrao_;
    padrao_ = cbNome_Padrao_Unitario->currentText();
    fatores_ = novos;
    if (convertido)
        ui::informa(this, PontoTrabalho::avisoConversao(anterior, padrao_));
}

void TfCurvaCaracteristica::RadioGroup1Click()
{
    // With nothing selected the index is -1, which becomes 0, Portuguese.
    Idioma_Impressao = std::max(0, RadioGroup1->itemIndex());
}

void TfCurvaCaracteristica::BitBtn1Click()
{
    ui::abreAjudaDoFormulario(this);
}

// ---------------------------------------------------------------------------------------------
// Printing

std::optional<selecao::FolhaCurva> TfCurvaCaracteristica::folhaImpressao()
{
    // True when the field is filled. The checks below are joined with ||, so the first missing
    // field stops the chain and the user gets one message at a time, with the focus on that field.
    auto obrigatorio = [this](QWidget* campo, bool vazio, const QString& mensagem) { return vazio ? falha(campo, mensagem) : true; };
    // An empty field takes its default; the tag, item and viscosity also take the focus, so the
    // user sees what was filled in.
    auto padrao = [](QLineEdit* e, const QString& valor, bool foco = true) {
        if (!e->text().trimmed().isEmpty())
            return;
        e->setText(valor);
        if (foco)
            e->setFocus(Qt::OtherFocusReason);
    };
    if (!obrigatorio(cbModelo, cbModelo->currentText().isEmpty(), QStringLiteral("Modelo de bomba obrigatório")) ||
        !obrigatorio(cbTamanho, cbTamanho->currentText().isEmpty(), QStringLiteral("Tamanho da bomba obrigatório")) ||
        !obrigatorio(cbRotacao, cbRotacao->currentText().trimmed().isEmpty(), QStringLiteral("Rotação obrigatória")) ||
        !obrigatorio(cbFrequencia, cbFrequencia->currentIndex() < 0, QStringLiteral("Frequência obrigatória")) ||
        !obrigatorio(ediametro, vazioOuZero(ediametro), QStringLiteral("Diametro obrigatório")))
        return std::nullopt;
    // A missing outer diameter is taken from the inner one and written into the field, where the
    // user can see it. With 200 inside and nothing outside, both are read as 200 and the header
    // prints "200/200".
    if (vazioOuZero(eDiametro_ext))
        eDiametro_ext->setText(ediametro->text().trimmed());
    if (!obrigatorio(eVazao, eVazao->text().trimmed().isEmpty(), QStringLiteral("Vazão obrigatória")))
        return std::nullopt;
    // The defaults are written as field texts, so the readings below treat them like typed values.
    // They have no decimal separator and therefore do not depend on the number format of the
    // interface language.
    padrao(eVisc, QStringLiteral("1"));
    padrao(eNPSHr, QStringLiteral("10"), false);
    if (!obrigatorio(eRotacaoImpressao, eRotacaoImpressao->text().trimmed().isEmpty(),
                     QStringLiteral("Rotação Impres. obrigatória")))
        return std::nullopt;

    // Every number is read before anything is printed; a text that does not read is named.
    const auto diamInterno = ui::leInteiro(ediametro);
    if (!diamInterno) return std::nullopt;
    const auto diamExterno = ui::leInteiro(eDiametro_ext);
    if (!diamExterno) return std::nullopt;
    const auto rotacaoCurva = ui::leInteiro(cbRotacao->lineEdit());
    if (!rotacaoCurva) return std::nullopt;
    const auto rotacaoImpressao = ui::leInteiro(eRotacaoImpressao);
    if (!rotacaoImpressao) return std::nullopt;
    const auto vazao = ui::leValor(eVazao);
    if (!vazao) return std::nullopt;
    const auto altura = ui::leValor(eAltura);
    if (!altura) return std::nullopt;
    const auto viscosidade = ui::leValor(eVisc);
    if (!viscosidade) return std::nullopt;
    const auto npsh = ui::leValor(eNPSHr);
    if (!npsh) return std::nullopt;
    // An item and a tag left empty print nothing (the item identifies the sheet as 0).
    const auto item = eItem->text().trimmed().isEmpty() ? std::optional<int>(0) : ui::leInteiro(eItem);
    if (!item) return std::nullopt;

    const QString unidadeVisc = rgUnid_Visc->itemIndex() == 1 ? QStringLiteral("cSt") : QStringLiteral("SSU");
    // Only the second choice, "Jato de Tinta", gives 2; "Laser" or no choice gives 1.
    const int divisor = RadioGroup2->itemIndex() == 1 ? 2 : 1;
    // The sheet has two halves filled from the same readings: cabecalho holds what the header
    // prints and argumentos what the curve is worked out from. A new figure may be needed in both,
    // or the header and the curve will disagree.
    selecao::FolhaCurva f;
    curvas::CabecalhoFolhaCurva& h = f.cabecalho;
    h.origem = curvas::CabecalhoFolhaCurva::Origem::FormularioCaracteristica;
    h.nRef = eNref->text();
    h.sRef = eSref->text();
    // An empty item prints as blank text while a.linha receives 0; an item 7 gives "7" here and 7
    // there.
    h.item = eItem->text().trimmed().isEmpty() ? QString() : QString::number(*item);
    h.tag = eTag->text();
    h.projeto = eProjeto->text();
    h.bomba = cbModelo->currentText() + QLatin1Char(' ') + cbTamanho->currentText();
    // The figures read: the sheet prints them in the number format of its language.
    h.vazao = *vazao;
    h.unidadeVazao = lblQ1->text();
    h.altura = *altura;
    h.unidadeAltura = lblH1->text();
    h.npsh = *npsh;
    h.rotacao = QString::number(*rotacaoImpressao);
    h.diametro = QString::number(*diamExterno) + QLatin1Char('/') + QString::number(*diamInterno);
    h.viscosidade = *viscosidade;
    h.unidadeViscosidade = unidadeVisc;
    h.idioma = Idioma_Impressao;
    h.divisor = divisor;

    curvas::ArgumentosFolhaSelecao& a = f.argumentos;
    // There is no proposal behind this sheet, so the N/Ref. text takes the place of its number,
    // the version is fixed at "0" and the item serves as the line.
    a.numProposta = eNref->text();
    a.versao = QStringLiteral("0");
    a.linha = *item;
    a.tamanho = cbTamanho->currentText();
    a.modelo = cbModelo->currentText();
    a.area = curvas::kAreaPadrao;
    a.diamInterno = *diamInterno;
    a.diamExterno = *diamExterno;
    a.rotacaoCurva = *rotacaoCurva;
    a.rotacaoImpressao = *rotacaoImpressao;
    a.vazao = *vazao;
    a.altura = *altura;
    a.viscosidade = *viscosidade;
    a.idioma = Idioma_Impressao;
    a.divisor = divisor;
    a.padraoUnitario = cbNome_Padrao_Unitario->currentText();
    a.frequencia = cbFrequencia->currentText();
    try {
        // The header was filled earlier from the readings, so it shows the figures as entered
        // whatever this call does to a. A problem found here concerns no single field, hence the
        // null field passed to falha. Either failure returns nothing, and no sheet is printed.
        if (const QString problema = selecao::corrigeEVerificaFolha(a, unidadeVisc, *altura, *vazao, a.padraoUnitario);
            !problema.isEmpty()) {
            falha(nullptr, problema);
            return std::nullopt;
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return std::nullopt;
    }
    return f;
}

void TfCurvaCaracteristica::ImprimirClick()
{
    // An empty result needs no message here, as folhaImpressao has already dealt with the failure.
    if (const std::optional<selecao::FolhaCurva> f = folhaImpressao())
        selecao::imprimeFolhaCurva(this, *f);
}

} // namespace vortiga::app
