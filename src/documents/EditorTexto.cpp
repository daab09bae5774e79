/*
 * Builds the windows in which the texts and annex lists of a proposal are edited, and moves the
 * texts between the controls and their RTF files. A descriptor tells TfEditorTexto which texts,
 * buttons and standards to set up, while the two annex lists have classes of their own. Showing a
 * window stores its target and then loads it; printing saves first and emits a signal when that
 * worked. The text editor remembers what it read from each file, so that a later save can notice a
 * change made elsewhere. The owner of a window learns of printing, leaving and closing through
 * signals.
 */
#include "documents/EditorTexto.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/PropostaCompleta.h"
#include "proposals/Alteracao.h"
#include "print/RtfQt.h"
#include "session/Sessao.h"
#include "translation/Dicionario.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace vortiga::documentos {

namespace {

// The one slot for a replacement file chooser. While it is empty, escolheArquivoPadrao opens the
// real dialog.
EscolhaArquivo& escolhaAtual()
{
    static EscolhaArquivo escolha;
    return escolha;
}

// The room an editor asks for; the screen may leave less (it is shown maximized anyway).
const QSize kTamanhoEditor{1100, 680};

QString s(const char* texto)
{
    // The accented captions in this source need decoding as UTF-8; QLatin1String serves just the
    // plain object names.
    return QString::fromUtf8(texto);
}

QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList l;
    for (const char* t : textos)
        l << s(t);
    return l;
}

const QStringList& padroesComplCom()
{
    // The position of a caption is the index btnCargaClick passes to arquivoPadrao, so moving or
    // inserting one changes which standard file is offered.
    static const QStringList l = lista({"Padrão WQB", "CE - Padrão Petrobras", "CXE - Cliente Final - Português",
                                        "CXE - Cliente Final - Inglês", "CXE - Entre WQBs - Português",
                                        "CXE - Entre WQBs - Inglês", "CXE - Trading", "CD - Distribuidores"});
    return l;
}

// A text control of the editors: Arial 9 points (12 pixels on the screen), both scroll bars.
QTextEdit* novoTexto(QWidget* pai, const QString& nome)
{
    auto* t = new QTextEdit(pai);
    t->setObjectName(nome);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    t->setFont(f);
    // The document gets the font too, so text that carries no font of its own is laid out with the
    // same one.
    t->document()->setDefaultFont(f);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setAcceptRichText(true);
    return t;
}

// The pictures of the formatting buttons, drawn so that they need no translation as captions.
QIcon iconeLetra(const QString& letra, bool negrito, bool italico, bool sublinhado)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(16);
    f.setBold(negrito);
    f.setItalic(italico);
    f.setUnderline(sublinhado);
    pintor.setFont(f);
    pintor.setPen(Qt::black);
    pintor.drawText(p.rect(), Qt::AlignCenter, letra);
    return QIcon(p);
}

QIcon iconeAlinhamento(Qt::Alignment a)
{
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < 4; ++i) {
        // The four strokes lie at y = 4, 8, 12 and 16, alternately 14 and 9 pixels long unless
        // justified. A short stroke runs from 8 to 17 when right-aligned and from 10 - 9 / 2 = 6
        // to 15 when centred.
        const int y = 4 + i * 4;
        const int largura = (a == Qt::AlignJustify || i % 2 == 0) ? 14 : 9;
        int x = 3;
        if (a == Qt::AlignRight)
            x = 17 - largura;
        else if (a == Qt::AlignHCenter)
            x = 10 - largura / 2;
        pintor.drawLine(x, y, x + largura, y);
    }
    return QIcon(p);
}

QToolButton* novoBotaoFormato(QWidget* pai, const char* nome, const QIcon& icone, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(icone);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setToolTip(ui::tr_(s(dica)));
    // A mouse click on the button leaves the focus in the text, so ativo() still finds the text
    // being edited; the Tab key can reach the button all the same.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Upper case as typed, accents kept.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the string in place, which QLineEdit takes back, and accepts whatever it gets,
    // empty text included: "relação" becomes "RELAÇÃO" and no key is refused.
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

// The fifteen numbered lines of an annex list.
QGridLayout* linhasNumeradas(QWidget* pai, const QString& prefixo, QList<QLineEdit*>& linhas, bool maiusculas)
{
    auto* grade = new QGridLayout;
    for (int i = 1; i <= 15; ++i) {
        QLineEdit* e = ui::novoEdit(pai, prefixo + QString::number(i));
        if (maiusculas)
            e->setValidator(new Maiusculas(e));
        grade->addWidget(ui::novoRotulo(pai, QStringLiteral("%1-)").arg(i), QStringLiteral("lbl%1%2").arg(prefixo).arg(i), e),
                         i - 1, 0);
        grade->addWidget(e, i - 1, 1);
        linhas << e;
    }
    grade->setColumnStretch(1, 1);
    return grade;
}

// Enter in a line presses the default button, Esc the cancel button.
void teclasDaLista(QWidget* janela, const QList<QLineEdit*>& linhas, QPushButton* padrao, QPushButton* cancela)
{
    // Outside a QDialog the default mark does not make Enter press the button, and these windows
    // are plain widgets, so returnPressed of the fields is connected as well.
    padrao->setDefault(true);
    for (QLineEdit* e : linhas)
        QObject::connect(e, &QLineEdit::returnPressed, padrao, &QPushButton::click);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), janela);
    QObject::connect(esc, &QShortcut::activated, cancela, &QPushButton::click);
}

// The editor named `nome` with one text of the proposal, in the control `controle`.
void umTexto(DescritorEditor& d, const char* nome, const char* titulo, const char* controle, TextoProposta arquivo)
{
    d.nome = QLatin1String(nome);
    d.titulo = s(titulo);
    // The empty group caption makes the constructor put the control straight into the column,
    // without a group box around it.
    d.textos = {DescritorEditor::Texto{QLatin1String(controle), arquivo, {}}};
}

// The group of standard texts the load button offers.
void comPadroes(DescritorEditor& d, const char* nomeGrupo, const QStringList& padroes)
{
    d.nomeGrupoPadroes = QLatin1String(nomeGrupo);
    d.tituloGrupoPadroes = s("Padrões");
    d.padroes = padroes;
}

// A paint plan: its own text, no standards, freed when closed.
void planoPintura(DescritorEditor& d, const char* nome, const char* titulo, TextoProposta arquivo)
{
    umTexto(d, nome, titulo, "rePlanoPin", arquivo);
    d.libera = true;
}

// The column of an annex list: a block 640 to 900 pixels wide at the window's left.
QVBoxLayout* colunaDaLista(QWidget* janela)
{
    // The returned layout belongs to this block, and the constructors get the block back with
    // parentWidget() to make it the parent of their fields and buttons.
    auto* bloco = new QWidget(janela);
    bloco->setMinimumWidth(640);
    bloco->setMaximumWidth(900);
    auto* fora = new QHBoxLayout(janela);
    fora->addWidget(bloco);
    fora->addStretch(1);
    return new QVBoxLayout(bloco);
}

// The print and exit buttons at the right under an annex list: Enter in a line prints, Esc exits.
void botoesDaLista(JanelaEditor* janela, QVBoxLayout* coluna, const QList<QLineEdit*>& linhas, QPushButton* imprime,
                   QPushButton* sai)
{
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(imprime);
    botoes->addWidget(sai);
    coluna->addLayout(botoes);
    coluna->addStretch(1);
    teclasDaLista(janela, linhas, imprime, sai);
    QObject::connect(imprime, &QPushButton::clicked, janela, &JanelaEditor::imprime);
    QObject::connect(sai, &QPushButton::clicked, janela, &JanelaEditor::sai);
}

QStringList textosDe(const QList<QLineEdit*>& linhas)
{
    // Blank fields are kept as empty strings, so a text's position in the result still tells its
    // line number.
    QStringList l;
    for (const QLineEdit* e : linhas)
        l << e->text();
    return l;
}

} // namespace

EscolhaArquivo defineEscolhaArquivo(EscolhaArquivo escolha)
{
    // After the move the slot's content is unspecified, so the new chooser has to be stored right
    // away, even when it is empty.
    EscolhaArquivo anterior = std::move(escolhaAtual());
    escolhaAtual() = std::move(escolha);
    return anterior;
}

QString escolheArquivoPadrao(QWidget* pai, const QString& pasta, const QString& proposto)
{
    // A replacement is called with the untouched folder and proposed name, and its answer is used
    // as it comes. An empty string means cancelled to btnCargaClick.
    if (escolhaAtual())
        return escolhaAtual()(pai, pasta, proposto);
    // Nothing when cancelled, or when the editor was asked to close meanwhile.
    return ui::arquivoAberto(pai, ui::tr_(QStringLiteral("Carregar padrão")), QDir(pasta).filePath(proposto),
                             QStringLiteral("Rich Text (*.rtf)"))
        .texto.value_or(QString());
}

// ------------------------------------------------------------------------------------------------

JanelaEditor::JanelaEditor(Editor tipo, bool liberaAoFechar) : QWidget(nullptr), tipo_(tipo), libera_(liberaAoFechar)
{
    setWindowFlag(Qt::Window);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    // With this attribute an accepted close also deletes the window, so a pointer to it must not
    // be used afterwards. Without it, closing just hides the window, and its controls keep their
    // content for the next showing.
    if (libera_)
        setAttribute(Qt::WA_DeleteOnClose);
}

void JanelaEditor::mostra(const AlvoEditor& alvo)
{
    // Stored before anything else because carrega takes the proposal key and the print language
    // from it.
    alvo_ = alvo;
    ui::Traduz_Form(this);
    // A window already on screen keeps its size and state; it is brought to the front and loaded
    // again for the new target.
    if (!isVisible()) {
        ui::dimensionaJanela(this, kTamanhoEditor);
        showMaximized();
    }
    raise();
    activateWindow();
    carrega();
}

void JanelaEditor::fecha()
{
    // close() calls closeEvent before it returns, and the flag tells that method that the program
    // closed the window. Resetting it afterwards is possible even for a window freed on closing,
    // since Qt puts the deletion off to the event loop.
    fechandoPorCodigo_ = true;
    close();
    fechandoPorCodigo_ = false;
}

void JanelaEditor::imprime()
{
    // When the save fails no signal goes out, so nobody prints an unsaved text; grava has told the
    // reason, and the window stays open for another try.
    if (grava())
        emit impresso(this);
}

void JanelaEditor::sai()
{
    // Reports the wish to leave and closes nothing itself; what happens to the window is up to the
    // receiver of the signal.
    emit saiu(this);
}

void JanelaEditor::closeEvent(QCloseEvent* e)
{
    // The base class comes first because the test below needs the final state of the event: a
    // close that was ignored is not reported, nor is one made through fecha().
    QWidget::closeEvent(e);
    if (e->isAccepted() && !fechandoPorCodigo_)
        emit fechadoPeloUsuario(this);
}

// ------------------------------------------------------------------------------------------------

DescritorEditor descritorEditor(Editor e)
{
    using T = DescritorEditor::Texto;
    // The cases set just what differs from the structure's defaults. An empty `padraoDoIdioma`,
    // for one, makes carrega leave the picked standard alone.
    DescritorEditor d;
    d.editor = e;
    switch (e) {
    case Editor::ComplCom:
        umTexto(d, "fComplCom", "Complemento Comercial", "reComplCom", TextoProposta::ComplCom);
        comPadroes(d, "rgTipoComplCom", padroesComplCom());
        break;
    case Editor::EscopoForn:
        umTexto(d, "fEscopoForn", "Escopo de Fornecimento", "reEscopoFor", TextoProposta::EscopoFor);
        d.grava = false; // saved by the scope section when it prints
        comPadroes(d, "rgTipoEscopo", lista({"Padrão WQB Português", "Padrão WQB Inglês", "Padrão WQB Espanhol"}));
        // Indexed by the print language, with the position of a caption above as the value:
        // language 1 gives 2, the Spanish standard, and language 2 gives 1, the English one.
        d.padraoDoIdioma = {0, 2, 1};
        break;
    case Editor::TermoGar:
        umTexto(d, "fTermoGar", "Termo de Garantia", "reTermogar", TextoProposta::TermoGar);
        comPadroes(d, "rgTipoTermoGar",
                   lista({"Padrão WQB em Português", "Padrão WQB em Inglês", "Padrão WQB em Espanhol"}));
        d.padraoDoIdioma = {0, 2, 1};
        d.libera = true;
        break;
    case Editor::Tela0:
        d.nome = QStringLiteral("Tela0");
        d.titulo = s("Comentários");
        d.textos = {T{QStringLiteral("reNotas1"), TextoProposta::Notas1, s("Notas e Observações")},
                    T{QStringLiteral("reNotas2"), TextoProposta::Notas2, s("Lista de Desvios")}};
        // No load button is made, so `btnCarga` stays null and the constructor has to skip it in
        // its loops.
        d.temPadrao = false;
        d.botoesTela0 = true;
        break;
    case Editor::ComplTec:
        umTexto(d, "fComplTec", "Complemento Técnico", "reComplTec", TextoProposta::ComplTec);
        d.libera = true;
        break;
    case Editor::PlanoPinHV1:
        planoPintura(d, "fPlanoPinHV1", "Plano de Pintura Bomba Horizontal 1", TextoProposta::PlanoPinHV1);
        break;
    case Editor::PlanoPinHV2:
        planoPintura(d, "fPlanoPinHV2", "Plano Pintura Bomba Horizontal 2", TextoProposta::PlanoPinHV2);
        break;
    case Editor::PlanoPinB:
        planoPintura(d, "fPlanoPinB", "Plano de Pintura Bombas Submersíveis", TextoProposta::PlanoPinB);
        break;
    case Editor::PlanoPinS:
        planoPintura(d, "fPlanoPinS", "Plano Pintura Bomba Submersa", TextoProposta::PlanoPinS);
        break;
    case Editor::RelAnexCom:
    case Editor::Tela4:
        break; // the annex lists have classes of their own
    }
    return d;
}

DescritorEditor descritorComplCom1()
{
    // Starts from the ordinary commercial complement and keeps its editor value, text file and
    // standards. The window name, the group caption and the freeing on close are what differ.
    DescritorEditor d = descritorEditor(Editor::ComplCom);
    d.nome = QStringLiteral("fComplCom1");
    d.tituloGrupoPadroes = QStringLiteral("Tipo");
    d.libera = true;
    return d;
}

// The base class is initialised from the parameter because the member `d_` does not exist yet at
// that point.
TfEditorTexto::TfEditorTexto(const DescritorEditor& d) : JanelaEditor(d.editor, d.libera), d_(d)
{
    setObjectName(d_.nome);
    setWindowTitle(d_.titulo);

    auto* coluna = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    coluna->addLayout(barra);
    for (const DescritorEditor::Texto& t : d_.textos) {
        QTextEdit* edit = novoTexto(this, t.controle);
        textos_.push_back(edit);
        // `textos_`, `lidos_` and the descriptor's texts run in parallel: one index means the same
        // text in all three, which carrega and grava rely on.
        lidos_.emplace_back();
        // Loading or changing a text that is not the active one raises these signals too; the test
        // keeps it from putting its format on the bar.
        connect(edit, &QTextEdit::currentCharFormatChanged, this, [this, edit] {
            if (edit == ativo())
                mostraFormato();
        });
        connect(edit, &QTextEdit::cursorPositionChanged, this, [this, edit] {
            if (edit == ativo())
                mostraFormato();
        });
        if (t.grupo.isEmpty()) {
            coluna->addWidget(edit, 1);
        } else {
            auto* grupo = new QGroupBox(t.grupo, this);
            // Drops the two-letter prefix of the control's name: reNotas1 gives a group called
            // gbNotas1.
            grupo->setObjectName(QStringLiteral("gb") + t.controle.mid(2));
            auto* dentro = new QVBoxLayout(grupo);
            dentro->addWidget(edit);
            coluna->addWidget(grupo, 1);
        }
    }
    // Must come before montaBarra and the first use of ativo(), which falls back to it. front()
    // needs at least one text in the descriptor; the annex lists have none there, and novoEditor
    // builds them from other classes.
    ultimo_ = textos_.front();
    montaBarra(barra);

    auto* rodape = new QHBoxLayout;
    if (!d_.nomeGrupoPadroes.isEmpty()) {
        // At most four columns: the eight commercial standards ask for four, the three of the
        // scope for three.
        const int colunas = std::min(int(d_.padroes.size()), 4);
        padroes = ui::novoGrupo(this, d_.nomeGrupoPadroes.toUtf8().constData(), d_.tituloGrupoPadroes, d_.padroes,
                                colunas, 0);
        rodape->addWidget(padroes);
    }
    rodape->addStretch(1);
    if (d_.botoesTela0) {
        btnImprimir = ui::novoBotao(this, QStringLiteral("Imprimir"), QStringLiteral("BitBtn1"));
        btnImprimir->setDefault(true);
        btnSair = ui::novoBotao(this, QStringLiteral("Sair"), QStringLiteral("btnSair"));
    } else {
        if (d_.temPadrao)
            btnCarga = ui::novoBotao(this, s("&Carregar padrão"), QStringLiteral("btnCarga"));
        btnImprimir = ui::novoBotao(this, QStringLiteral("&Imprimir"), QStringLiteral("btnImprimir"));
        btnSair = ui::novoBotao(this, QStringLiteral("S&air"), QStringLiteral("btnSair"));
    }
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnCarga, btnImprimir, btnSair})
        if (b) {
            b->setMinimumWidth(130);
            botoes->addWidget(b);
        }
    botoes->addStretch(1);
    rodape->addLayout(botoes);
    coluna->addLayout(rodape);

    if (btnCarga)
        connect(btnCarga, &QPushButton::clicked, this, &TfEditorTexto::btnCargaClick);
    connect(btnImprimir, &QPushButton::clicked, this, &JanelaEditor::imprime);
    connect(btnSair, &QPushButton::clicked, this, &JanelaEditor::sai);

    // Tab order: the bar, the texts (a tab inside a text is a tab character: Ctrl+Tab leaves it),
    // the standards, the buttons.
    QList<QWidget*> ordem{cbFonte, sbTamanho, tbNegrito, tbItalico, tbSublinhado, tbEsquerda, tbCentro, tbDireita,
                          tbJustificado};
    for (QTextEdit* t : textos_)
        ordem << t;
    if (padroes)
        ordem << padroes;
    for (QPushButton* b : {btnCarga, btnImprimir, btnSair})
        if (b)
            ordem << b;
    // setTabOrder links two widgets at a time, so the whole order is made by walking the list from
    // front to back.
    for (int i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    textos_.front()->setFocus();
    // The window is not shown yet and no text has the focus, so ativo() gives the first text and
    // the bar starts with its format.
    mostraFormato();
}

void TfEditorTexto::montaBarra(QHBoxLayout* barra)
{
    cbFonte = new QComboBox(this);
    cbFonte->setObjectName(QStringLiteral("cbFonte"));
    cbFonte->addItems({QStringLiteral("Arial"), QStringLiteral("Times New Roman")});
    cbFonte->setToolTip(ui::tr_(QStringLiteral("Fonte")));
    sbTamanho = new QDoubleSpinBox(this);
    sbTamanho->setObjectName(QStringLiteral("sbTamanho"));
    sbTamanho->setRange(4, 72);
    sbTamanho->setDecimals(1);
    sbTamanho->setSingleStep(1);
    sbTamanho->setToolTip(ui::tr_(QStringLiteral("Tamanho")));

    // The letters of the interface language: Negrito / Negrita / Bold, Sublinhado / Subrayado / Underline.
    const bool ingles = sessao().Idioma_Sistema == 2;
    tbNegrito = novoBotaoFormato(this, "tbNegrito", iconeLetra(ingles ? QStringLiteral("B") : QStringLiteral("N"), true, false, false),
                                 "Negrito");
    tbItalico = novoBotaoFormato(this, "tbItalico", iconeLetra(QStringLiteral("I"), false, true, false), "Itálico");
    tbSublinhado = novoBotaoFormato(this, "tbSublinhado",
                                    iconeLetra(ingles ? QStringLiteral("U") : QStringLiteral("S"), false, false, true),
                                    "Sublinhado");
    tbEsquerda = novoBotaoFormato(this, "tbEsquerda", iconeAlinhamento(Qt::AlignLeft), "Alinhar à esquerda");
    tbCentro = novoBotaoFormato(this, "tbCentro", iconeAlinhamento(Qt::AlignHCenter), "Centralizar");
    tbDireita = novoBotaoFormato(this, "tbDireita", iconeAlinhamento(Qt::AlignRight), "Alinhar à direita");
    tbJustificado = novoBotaoFormato(this, "tbJustificado", iconeAlinhamento(Qt::AlignJustify), "Justificar");
    auto* alinhamentos = new QButtonGroup(this);
    // In an exclusive group a click on the checked button does not release it, so the bar does not
    // end up without an alignment.
    alinhamentos->setExclusive(true);
    for (QToolButton* b : {tbEsquerda, tbCentro, tbDireita, tbJustificado})
        alinhamentos->addButton(b);

    barra->addWidget(cbFonte);
    barra->addWidget(sbTamanho);
    barra->addSpacing(8);
    for (QToolButton* b : {tbNegrito, tbItalico, tbSublinhado})
        barra->addWidget(b);
    barra->addSpacing(8);
    for (QToolButton* b : {tbEsquerda, tbCentro, tbDireita, tbJustificado})
        barra->addWidget(b);
    barra->addStretch(1);

    // The bar acts on the text that had the focus last (the comments editor has two).
    connect(cbFonte, &QComboBox::activated, this, [this] {
        // The signal `activated` comes from a pick by the user and not from setCurrentIndex, so
        // showing a format on the bar does not write a font back into the text.
        QTextCharFormat f;
        f.setFontFamilies({cbFonte->currentText()});
        aplicaFormato(f);
    });
    connect(sbTamanho, &QDoubleSpinBox::editingFinished, this, [this] {
        // Waits for Enter or the loss of focus, so typing 12 does not first apply the 1, which the
        // range would not allow anyway.
        QTextCharFormat f;
        f.setFontPointSize(sbTamanho->value());
        aplicaFormato(f);
    });
    connect(tbNegrito, &QToolButton::clicked, this, [this](bool marcado) {
        // `clicked` is not emitted by setChecked, so mostraFormato can set the button without
        // changing the text.
        QTextCharFormat f;
        f.setFontWeight(marcado ? QFont::Bold : QFont::Normal);
        aplicaFormato(f);
    });
    connect(tbItalico, &QToolButton::clicked, this, [this](bool marcado) {
        QTextCharFormat f;
        f.setFontItalic(marcado);
        aplicaFormato(f);
    });
    connect(tbSublinhado, &QToolButton::clicked, this, [this](bool marcado) {
        QTextCharFormat f;
        f.setFontUnderline(marcado);
        aplicaFormato(f);
    });
    const std::pair<QToolButton*, Qt::Alignment> alinha[] = {
        {tbEsquerda, Qt::AlignLeft}, {tbCentro, Qt::AlignHCenter}, {tbDireita, Qt::AlignRight}, {tbJustificado, Qt::AlignJustify}};
    // The capture `a = a` makes a plain copy, as a structured binding could not be captured by its
    // bare name before C++20.
    for (const auto& [botao, a] : alinha)
        connect(botao, &QToolButton::clicked, this, [this, a = a] {
            // Alignment belongs to the paragraph and not to the characters, so it does not go
            // through aplicaFormato.
            ativo()->setAlignment(a);
            ativo()->setFocus();
        });
    for (QTextEdit* t : textos_)
        connect(t, &QTextEdit::selectionChanged, this, [this, t] {
            ultimo_ = t;
            mostraFormato();
        });
}

QTextEdit* TfEditorTexto::ativo() const
{
    // The text with the focus wins. While the focus is in the font box or the size box no text has
    // it, and the last one used stands in.
    for (QTextEdit* t : textos_)
        if (t->hasFocus())
            return t;
    return ultimo_;
}

void TfEditorTexto::aplicaFormato(const QTextCharFormat& f)
{
    QTextEdit* t = ativo();
    // Merging changes just the properties set in `f`, so a format that holds nothing but bold
    // leaves font and size as they are. With no selection it applies to what is typed next; the
    // focus then goes back to the text.
    t->mergeCurrentCharFormat(f);
    t->setFocus();
}

void TfEditorTexto::mostraFormato()
{
    QTextEdit* t = ativo();
    // The constructor connects the texts before montaBarra has made the bar, so a signal may
    // arrive while there is nothing to update.
    if (!t || !cbFonte)
        return;
    if (t->hasFocus())
        ultimo_ = t;
    const QTextCharFormat f = t->currentCharFormat();
    const QFont fonte = f.font();
    // Keeps the two boxes from signalling a change that merely shows the current format. The
    // buttons need no blocker, as they are connected through `clicked`.
    const QSignalBlocker b1(cbFonte), b2(sbTamanho);
    const QStringList familias = f.fontFamilies().toStringList();
    const QString familia = familias.isEmpty() ? fonte.family() : familias.front();
    // The search ignores case, so "arial" finds Arial. A family that is not in the list gives -1,
    // which leaves the box blank instead of naming a wrong font.
    cbFonte->setCurrentIndex(cbFonte->findText(familia, Qt::MatchFixedString));
    // A format without a size of its own reports 0 points, and the resolved font is asked instead.
    // That one gives -1 when its size is set in pixels, and the box then keeps its former value.
    const double pontos = f.fontPointSize() > 0 ? f.fontPointSize() : fonte.pointSizeF();
    if (pontos > 0)
        sbTamanho->setValue(pontos);
    tbNegrito->setChecked(fonte.bold());
    tbItalico->setChecked(fonte.italic());
    tbSublinhado->setChecked(fonte.underline());
    const Qt::Alignment a = t->alignment();
    // Left is the fallback when none of the tested flags is set. The flags are tested one by one
    // because the value may combine several of them.
    QToolButton* marcado = tbEsquerda;
    if (a & Qt::AlignHCenter)
        marcado = tbCentro;
    else if (a & Qt::AlignRight)
        marcado = tbDireita;
    else if (a & Qt::AlignJustify)
        marcado = tbJustificado;
    marcado->setChecked(true);
}

rtf::Documento TfEditorTexto::documento(int i) const
{
    return impressao::deQt(*texto(i)->document());
}

bool TfEditorTexto::recusado()
{
    // A check that could not be made counts as a refusal, so a database error stops loading and
    // saving alike. The user has been told by the time true comes back, and the callers add no
    // message.
    try {
        if (const auto recusa = recusaImpressao(db::database(), propostas::autorDaSessao(), alvo_.chave)) {
            ui::avisa(this, mensagemRecusaImpressao(*recusa, alvo_.chave));
            return true;
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return true;
    }
    return false;
}

void TfEditorTexto::carrega()
{
    // The standard offered first is the one in the print language, where the editor has one per
    // language.
    if (padroes && !d_.padraoDoIdioma.isEmpty())
        padroes->setItemIndex(d_.padraoDoIdioma.value(alvo_.idioma, 0));
    if (recusado())
        return;
    // A texts folder this workstation does not reach is told: nothing is read, the texts stay.
    if (const auto semAcesso = pastaInacessivel(sessao().Pasta_Rtf, false)) {
        ui::erro(this, *semAcesso);
        return;
    }
    // Everything is gathered in these lists before a control is touched, so a failure at the
    // second text leaves the first as it was too.
    std::vector<std::optional<rtf::Documento>> lidos;
    std::vector<ArquivoLido> proprios;
    try {
        const QSqlDatabase banco = db::database();
        for (const DescritorEditor::Texto& t : d_.textos) {
            TextoLido lido = leTexto(banco, sessao().Pasta_Rtf, t.arquivo, alvo_.chave);
            if (lido.falha != FalhaTexto::Nenhuma) {
                // Nothing is read: the texts stay as they are.
                ui::erro(this, mensagemFalhaTexto(lido.falha, t.arquivo, alvo_.chave));
                return;
            }
            lidos.push_back(std::move(lido.texto));
            proprios.push_back(std::move(lido.proprio));
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return;
    }
    // From here on the load counts as done, and grava compares with these readings. The early
    // returns above leave the former readings together with the former texts.
    lidos_ = std::move(proprios);
    // A version without a file (nor an earlier one) keeps what the control holds, unless that is
    // the text of another proposal number.
    const bool outroNumero = !numeroDoTexto_.isEmpty() && numeroDoTexto_ != alvo_.chave.numero;
    // Going from one version to another of the same number, where no file is found, keeps the
    // typed text; going from number 100 to 200 clears it. On the first load the remembered number
    // is still empty, so nothing is cleared.
    for (size_t i = 0; i < lidos.size(); ++i) {
        if (lidos[i])
            impressao::paraQt(*lidos[i], *textos_[i]->document());
        else if (outroNumero)
            textos_[i]->clear();
    }
    // Changed after the loop's test has been made, since that test needs the number of the text
    // shown before.
    numeroDoTexto_ = alvo_.chave.numero;
    mostraFormato();
}

bool TfEditorTexto::grava()
{
    // Reports success without writing, so that imprime still emits its signal for an editor whose
    // text is saved elsewhere.
    if (!d_.grava)
        return true;
    if (recusado())
        return false;
    // A texts folder this workstation does not reach (or may not write) is told: the text stays.
    if (const auto semAcesso = pastaInacessivel(sessao().Pasta_Rtf, true)) {
        ui::erro(this, *semAcesso);
        return false;
    }
    try {
        const QSqlDatabase banco = db::database();
        // The texts are saved one after another. If the second one fails, the first is already
        // saved and its reading renewed, so the next try compares it with its new content.
        for (size_t i = 0; i < d_.textos.size(); ++i) {
            // Each file is compared with the one this editor read: another save's text is not
            // written over, and this editor keeps its text. A saved file is this editor's reading.
            const FalhaTexto f = gravaTexto(banco, sessao().Pasta_Rtf, d_.textos[i].arquivo, alvo_.chave,
                                            documento(int(i)), lidos_.at(i), &lidos_.at(i));
            if (f != FalhaTexto::Nenhuma) {
                ui::erro(this, mensagemFalhaTexto(f, d_.textos[i].arquivo, alvo_.chave));
                return false;
            }
        }
    } catch (const db::DbError& e) {
        ui::erro(this, e);
        return false;
    }
    return true;
}

void TfEditorTexto::btnCargaClick()
{
    const TextoProposta t = d_.textos.front().arquivo;
    // With no standard picked the group's index can be -1, which is raised to 0; an editor without
    // a group uses 0 as well.
    const int indice = padroes ? std::max(0, padroes->itemIndex()) : 0;
    const QString pasta = sessao().Pasta_Rtf;
    // An empty path means there is no standard to propose, and the dialog then opens in the texts
    // folder without a file name.
    const QString padrao = arquivoPadrao(pasta, t, indice, alvo_.idioma);
    const QFileInfo info(padrao);
    const QString escolhido =
        escolheArquivoPadrao(this, padrao.isEmpty() ? pasta : info.absolutePath(), padrao.isEmpty() ? QString() : info.fileName());
    if (escolhido.isEmpty())
        return; // cancelled: the text stays
    TextoLido lido = leArquivo(escolhido);
    // The document is checked before the control is touched: a failed reading and one that brings
    // no text both leave the editor as it was.
    if (lido.falha != FalhaTexto::Nenhuma || !lido.texto) {
        ui::erro(this, Mensagem("O arquivo \"%1\" não pôde ser lido como texto formatado (RTF). O texto não foi alterado.")
                           .arg(QDir::toNativeSeparators(escolhido)));
        return;
    }
    // The standard replaces the content of the first text and is not saved here. `lidos_` is left
    // alone, so the next save still compares with the proposal's own file and not with the
    // standard.
    impressao::paraQt(*lido.texto, *textos_.front()->document());
    mostraFormato();
}

// ------------------------------------------------------------------------------------------------

TfRelAnexCom::TfRelAnexCom() : JanelaEditor(Editor::RelAnexCom, false)
{
    setObjectName(QStringLiteral("fRelAnexCom"));
    setWindowTitle(s("Relação de Anexos Comerciais"));
    QVBoxLayout* coluna = colunaDaLista(this);
    QWidget* bloco = coluna->parentWidget();
    // The last argument turns on the upper-case validator for these lines; TTela4 passes false and
    // keeps the text as typed.
    coluna->addLayout(linhasNumeradas(bloco, QStringLiteral("eLin"), eLin, true));
    const QStringList presets = anexosComerciaisPadrao();
    // Bounded by both sizes: with fewer presets than fields the remaining lines stay blank, and
    // presets beyond the fifteenth are left out.
    for (int i = 0; i < eLin.size() && i < presets.size(); ++i)
        eLin[i]->setText(presets[i]);
    BitBtn1 = ui::novoBotao(bloco, QStringLiteral("Imprimir"), QStringLiteral("BitBtn1"));
    BitBtn2 = ui::novoBotao(bloco, QStringLiteral("Sair"), QStringLiteral("BitBtn2"));
    botoesDaLista(this, coluna, eLin, BitBtn1, BitBtn2);
}

QStringList TfRelAnexCom::linhas() const
{
    return textosDe(eLin);
}

void TfRelAnexCom::carrega()
{
    const auto dicionario = Dicionario::daInterface(db::database());
    // Starts from what the fields hold now and not from the presets, so lines changed by the user
    // are passed in as they stand.
    const QStringList mostradas = anexosComerciaisNoIdioma(
        linhas(), alvo_.idioma, [&dicionario](const QString& t, quint8 idioma) { return dicionario->traduz(t, idioma); });
    // Just the lines that differ are written, because setText moves the cursor to the end and
    // drops the field's undo history.
    for (int i = 0; i < eLin.size() && i < mostradas.size(); ++i)
        if (eLin[i]->text() != mostradas[i])
            eLin[i]->setText(mostradas[i]);
}

TTela4::TTela4() : JanelaEditor(Editor::Tela4, false)
{
    setObjectName(QStringLiteral("Tela4"));
    setWindowTitle(s("Relação de Anexos"));
    QVBoxLayout* coluna = colunaDaLista(this);
    QWidget* bloco = coluna->parentWidget();
    titulo = ui::novoRotulo(bloco, s("Relação de Anexos"), QStringLiteral("lblTitulo"));
    // Works on a copy of the label's font, so the heading changes in size and weight but keeps the
    // family.
    QFont f = titulo->font();
    f.setPixelSize(16);
    f.setBold(true);
    titulo->setFont(f);
    coluna->addWidget(titulo);
    coluna->addLayout(linhasNumeradas(bloco, QStringLiteral("Edit"), Edit, false));
    BitBtn1 = ui::novoBotao(bloco, QStringLiteral("&Imprimir"), QStringLiteral("BitBtn1"));
    BitBtn2 = ui::novoBotao(bloco, QStringLiteral("&Sair"), QStringLiteral("BitBtn2"));
    botoesDaLista(this, coluna, Edit, BitBtn1, BitBtn2);
}

QStringList TTela4::linhas() const
{
    return textosDe(Edit);
}

JanelaEditor* novoEditor(Editor e)
{
    // The new window has no parent, so the caller must keep track of it unless its descriptor
    // frees it on closing. Values without a case of their own become text editors and need at
    // least one text in descritorEditor.
    switch (e) {
    case Editor::RelAnexCom:
        return new TfRelAnexCom;
    case Editor::Tela4:
        return new TTela4;
    default:
        return new TfEditorTexto(descritorEditor(e));
    }
}

} // namespace vortiga::documentos
