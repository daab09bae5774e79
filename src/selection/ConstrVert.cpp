/*
 * Lets the user choose the construction options of a vertical pump from lists and check boxes and,
 * in the mode Modo::Grava, loads them from and saves them to the current proposal line. Each
 * showing runs FormShow, which in that mode clears the fields, reads the stored row and keeps it
 * in lido_; btnAvancarClick hands lido_ back with the choices so that the save can detect a change
 * made in between. In another mode nothing is read or written, and the choices stay in the widgets
 * for escolhas. The option lists are handled by index, so combos_, guardados_, textosOpcoes and
 * the table in monta must all follow the order of folhas::vertical::Opcao.
 */
#include "ui/Componentes.h"
#include "selection/ConstrVert.h"

#include "datasheets/Vertical.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::selecao {

namespace {

// The direction of rotation is kept as a flag, not as text. These two values only identify the
// items: defineEscolhas looks one up from the flag, and escolhas compares the chosen one with
// kHorario.
const QString kHorario = QStringLiteral("HORÁRIO");
const QString kAntiHorario = QStringLiteral("ANTI-HORÁRIO");

// A list of stored values: each item shows its value in the interface's language and keeps it as
// stored, which is what the choices hand back.
QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(false); // only its items
    ui::defineItens(c, itens);
    c->setMinimumWidth(360);
    return c;
}


QCheckBox* caixa(QWidget* pai, const QString& texto, const char* nome)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}


// The option texts of the choices, in the order of the lists.
template <typename C>
auto textosOpcoes(C& c) -> std::array<decltype(&c.bombaTipo), folhas::vertical::kOpcoes>
{
    // Gives the addresses of the text members, so that loading and saving share one order. For a
    // const object the pointers are to const texts, for a modifiable one they can be written
    // through. They point into c and must not outlive it.
    return {&c.bombaTipo,        &c.acionamento,      &c.rotorTipo, &c.rotorFluxo, &c.mancColLubrif,
            &c.mancEscoraLubrif, &c.mancEscoraRefrig, &c.eixoAcoplados, &c.eixoTubo, &c.bocaDesc,
            &c.vedacao,          &c.vedacaoLiquido};
}

} // namespace

TfConstrVert::TfConstrVert(Modo modo, QWidget* pai) : QDialog(pai), modo_(modo)
{
    setObjectName(QStringLiteral("fConstrVert"));
    setWindowTitle(QStringLiteral("Dados Construtivos para Bombas Verticais"));
    setModal(true);
    monta();
}

void TfConstrVert::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;

    // The options' own items come from the lists the data sheet shares, so that a text stored by
    // either form is recognised by the other.
    using folhas::vertical::Opcao;
    // Each row pairs the address of a member, still unset at this point, with the list's object
    // name. The position is the option's number: row 2 is cbRotor_Tipo_Ver, filled from Opcao 2
    // and stored in the third text, rotorTipo. Swapping rows here alone would save a choice under
    // another option.
    const std::pair<QComboBox**, const char*> opcoes[folhas::vertical::kOpcoes] = {
        {&cbBomba_Tipo_Ver, "cbBomba_Tipo_Ver"},
        {&cbAcionamento_Ver, "cbAcionamento_Ver"},
        {&cbRotor_Tipo_Ver, "cbRotor_Tipo_Ver"},
        {&cbRotor_Fluxo_Ver, "cbRotor_Fluxo_Ver"},
        {&cbManc_Col_Lubrif_Ver, "cbManc_Col_Lubrif_Ver"},
        {&cbManc_Escora_Lubrif_Ver, "cbManc_Escora_Lubrif_Ver"},
        {&cbManc_Escora_Refrig_Ver, "cbManc_Escora_Refrig_Ver"},
        {&cbEixo_Acoplados_Ver, "cbEixo_Acoplados_Ver"},
        {&cbEixo_Tubo_Ver, "cbEixo_Tubo_Ver"},
        {&cbBoca_Desc_Ver, "cbBoca_Desc_Ver"},
        {&cbVedacao_Ver, "cbVedacao_Ver"},
        {&cbVedacao_Liquido_Ver, "cbVedacao_Liquido_Ver"},
    };
    for (int i = 0; i < folhas::vertical::kOpcoes; ++i) {
        *opcoes[i].first = lista(this, opcoes[i].second, folhas::vertical::listaConstrucao(static_cast<Opcao>(i)).itens());
        combos_[static_cast<size_t>(i)] = *opcoes[i].first;
    }
    // The rotation list is left out of combos_ because it has no entry among the shared options.
    // It is found by value, so the order of its two items does not matter to loading or saving.
    cbSentido_Rotac_Ver = lista(this, "cbSentido_Rotac_Ver", {kAntiHorario, kHorario}); // sorted list

    // Rows: an optional group caption on the left, the caption of the list, the list.
    int r = 0;
    // Adds one row and moves r on. A null caption leaves its cell empty, which keeps the lists
    // aligned in column 2.
    auto linha = [&](QLabel* grupo, QLabel* l, QComboBox* c) {
        if (grupo)
            g->addWidget(grupo, r, 0);
        if (l)
            g->addWidget(l, r, 1);
        g->addWidget(c, r, 2);
        ++r;
    };
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Tipo da Bomba"), "lblBomba_Tipo_Ver", cbBomba_Tipo_Ver), cbBomba_Tipo_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Acionamento"), "lblAcionamento_Ver", cbAcionamento_Ver), cbAcionamento_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Rotor: Tipo"), "lblRotor_Tipo_Ver", cbRotor_Tipo_Ver), cbRotor_Tipo_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Fluxo"), "lblRotor_Fluxo_Ver", cbRotor_Fluxo_Ver), cbRotor_Fluxo_Ver);
    linha(ui::novoRotulo(this, QStringLiteral("Mancal Coluna (Tipo Deslizante)"), "lblManc_Col_Ver"),
          ui::novoRotulo(this, QStringLiteral("Lubrificador por"), "lblManc_Col_Lubrif_Ver", cbManc_Col_Lubrif_Ver),
          cbManc_Col_Lubrif_Ver);
    linha(ui::novoRotulo(this, QStringLiteral("Mancal Escora (Tipo Rolamentos) :"), "lblManc_Escora_Ver"),
          ui::novoRotulo(this, QStringLiteral("Lubrificador por"), "lblManc_Escora_Lubrif_Ver", cbManc_Escora_Lubrif_Ver),
          cbManc_Escora_Lubrif_Ver);
    // Without a group caption this row reads as part of the thrust bearing group named in the row
    // above, so the two have to stay together.
    linha(nullptr,
          ui::novoRotulo(this, QStringLiteral("Câmara de Refrigeração"), "lblManc_Escora_Refrig_Ver", cbManc_Escora_Refrig_Ver),
          cbManc_Escora_Refrig_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Eixos: Acoplamento"), "lblEixo_Acoplados_Ver", cbEixo_Acoplados_Ver),
          cbEixo_Acoplados_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Tubo Protetor"), "lblEixo_Tubo_Ver", cbEixo_Tubo_Ver), cbEixo_Tubo_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Boca de Descarga"), "lblBoca_Desc_Ver", cbBoca_Desc_Ver), cbBoca_Desc_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Vedação do Eixo"), "lblVedacao_Ver", cbVedacao_Ver), cbVedacao_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Líquido de Vedação"), "lblVedacao_Liquido_Ver", cbVedacao_Liquido_Ver),
          cbVedacao_Liquido_Ver);
    linha(nullptr, ui::novoRotulo(this, QStringLiteral("Sentido de Rotação"), "lblSentido_Rotac_Ver", cbSentido_Rotac_Ver),
          cbSentido_Rotac_Ver);
    g->setColumnStretch(2, 1);
    raiz->addLayout(g);

    gbConexoes = new QGroupBox(QStringLiteral("Conexões auxiliares"), this);
    gbConexoes->setObjectName(QStringLiteral("gbConexoes"));
    {
        auto* h = new QHBoxLayout(gbConexoes);
        cbxMano = caixa(gbConexoes, QStringLiteral("Manômetro"), "cbxMano");
        cbxDreno = caixa(gbConexoes, QStringLiteral("Dreno"), "cbxDreno");
        cbxAgua = caixa(gbConexoes, QStringLiteral("Água externa"), "cbxAgua");
        cbxLubr = caixa(gbConexoes, QStringLiteral("Pré-lubrificação"), "cbxLubr");
        for (QCheckBox* c : {cbxMano, cbxDreno, cbxAgua, cbxLubr})
            h->addWidget(c);
        h->addStretch(1);
    }
    raiz->addWidget(gbConexoes);

    auto* botoes = new QHBoxLayout;
    btnAvancar = new QPushButton(QStringLiteral("&Avançar"), this);
    btnAvancar->setObjectName(QStringLiteral("btnAvancar"));
    // In a dialog, Qt makes push buttons react to Enter by default. Turning that off keeps Enter
    // in one of the lists from saving and closing the form.
    btnAvancar->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(btnAvancar);
    raiz->addLayout(botoes);

    connect(btnAvancar, &QPushButton::clicked, this, [this] { btnAvancarClick(); });
}

// Empties the form before another line is loaded. The search by type reaches every list of the
// dialog, the rotation included.
void TfConstrVert::limpa()
{
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setCurrentIndex(-1);
    // The kept texts must go with the choices, or a text no list knew from the line shown before
    // could be saved into the next one.
    guardados_ = {};
    for (QCheckBox* c : {cbxMano, cbxDreno, cbxAgua, cbxLubr})
        c->setChecked(false);
}

void TfConstrVert::defineEscolhas(const propostas::ConstrucaoVertical& c)
{
    // A stored text is matched with the list's items ignoring case, accents and blanks (the data
    // sheet's texts included); one no item matches leaves the list without a choice and is kept.
    const auto textos = textosOpcoes(c);
    // Both results of the match are stored: the index goes to the list and the kept text to
    // guardados_, from which escolhas later rebuilds the same pair. A text without a match gives
    // index -1, which shows an empty list.
    for (int i = 0; i < folhas::vertical::kOpcoes; ++i) {
        const auto& l = folhas::vertical::listaConstrucao(static_cast<folhas::vertical::Opcao>(i));
        const folhas::Escolha e = folhas::Escolha::de(l, *textos[static_cast<size_t>(i)]);
        combos_[static_cast<size_t>(i)]->setCurrentIndex(e.indice);
        guardados_[static_cast<size_t>(i)] = e.guardado;
    }
    cbxMano->setChecked(c.manometro);
    cbxDreno->setChecked(c.dreno);
    cbxAgua->setChecked(c.agua);
    cbxLubr->setChecked(c.lubrificacao);
    // The flag has just two values, so a loaded record selects one of the two directions.
    cbSentido_Rotac_Ver->setCurrentIndex(ui::indiceDoValor(cbSentido_Rotac_Ver, c.horario ? kHorario : kAntiHorario));
}

// Builds the record from the widgets without changing the form, so it can be called at any time
// after construction.
propostas::ConstrucaoVertical TfConstrVert::escolhas() const
{
    propostas::ConstrucaoVertical c;
    // These pointers lead into the local c, so writing through them in the loop fills the record
    // that is returned.
    const auto textos = textosOpcoes(c);
    for (int i = 0; i < folhas::vertical::kOpcoes; ++i) {
        const auto& l = folhas::vertical::listaConstrucao(static_cast<folhas::vertical::Opcao>(i));
        // The current index and the kept text go to grava together, so that a stored text no item
        // matches is still at hand when the user leaves that list alone.
        const folhas::Escolha e{combos_[static_cast<size_t>(i)]->currentIndex(), guardados_[static_cast<size_t>(i)]};
        *textos[static_cast<size_t>(i)] = e.grava(l);
    }
    c.manometro = cbxMano->isChecked();
    c.dreno = cbxDreno->isChecked();
    c.agua = cbxAgua->isChecked();
    c.lubrificacao = cbxLubr->isChecked();
    // Only kHorario gives true; anything else in the list is recorded as the other direction.
    c.horario = ui::valorDaLista(cbSentido_Rotac_Ver) == kHorario;
    return c;
}

void TfConstrVert::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TfConstrVert::FormShow()
{
    ui::Traduz_Form(this);
    // Reset at each showing and set only when btnAvancarClick succeeds, so closing the window
    // another way leaves it false.
    avancou_ = false;
    if (modo_ != Modo::Grava)
        return;
    const Sessao& s = sessao();
    // The old state is dropped before anything can return or fail. Without a line number, or after
    // a failed read, the form is then empty instead of showing the options of the line seen
    // before.
    existe_ = false;
    lido_.reset();
    limpa();
    const std::optional<int> linha = lerInteiro(s.Linha_Proposta_Atual);
    if (!linha)
        return;
    try {
        propostas::ConstrucaoLida l = propostas::leConstrucaoVertical(db::database(), s.Num_Proposta_Atual,
                                                                      s.Versao_Proposta_Atual, *linha);
        // The row as read is kept even when it holds no construction data, because the save
        // compares against it. Only the member lido is moved from, so l.construcao can still be
        // used below.
        lido_ = std::move(l.lido);
        if (l.construcao) {
            existe_ = true;
            defineEscolhas(*l.construcao);
        }
    } catch (const db::DbError& e) {
        // After a failed read the form stays open with empty fields, existe_ false and no lido_.
        ui::erro(this, e);
    }
}

void TfConstrVert::btnAvancarClick()
{
    if (modo_ == Modo::Grava) {
        const Sessao& s = sessao();
        const std::optional<int> linha = lerInteiro(s.Linha_Proposta_Atual);
        // The tests run from left to right, so *linha is read only when there is a number. A line
        // below 1 or a blank proposal number stops the save with a message, and the dialog stays
        // open.
        if (!linha || *linha < 1 || s.Num_Proposta_Atual.trimmed().isEmpty()) {
            ui::erro(this, QStringLiteral("Nenhuma linha de proposta escolhida: os dados construtivos não foram gravados."));
            return;
        }
        try {
            // The save returns the row as it now stands, which replaces lido_ for any later save.
            // An empty RegistroLido stands in when nothing was read. If the call throws, the
            // assignment does not happen and lido_ keeps the row read before.
            lido_ = propostas::gravaConstrucaoVertical(db::database(), propostas::autorDaSessao(s), s.Num_Proposta_Atual,
                                                       s.Versao_Proposta_Atual, *linha, escolhas(),
                                                       lido_.value_or(db::RegistroLido{}));
        } catch (const propostas::AlteracaoRecusada& r) {
            ui::erro(this, r.aviso());
            return;
        } catch (const db::RegistroDesatualizado& e) {
            // Another save changed the options since the form read them: the form stays open with
            // what the user chose.
            ui::erro(this, e);
            return;
        } catch (const db::DbError& e) {
            // The form stays open: nothing was written. A failure of the database itself says so by
            // its sentence.
            if (e.falhaDoBanco())
                ui::erro(this, e);
            else
                ui::erro(this, ui::tr_(QStringLiteral("Os dados construtivos não foram gravados.")) + QStringLiteral("\n\n") +
                                   ui::textoFalha(e));
            return;
        }
    }
    // The flag is set before accept(), which closes the dialog and emits its signals at once, so
    // code reacting to them already sees it. Outside Modo::Grava the click comes straight here.
    avancou_ = true;
    accept();
}

} // namespace vortiga::selecao
