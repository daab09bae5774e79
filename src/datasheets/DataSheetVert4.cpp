/*
 * Builds the fourth page of the vertical data sheet and runs the save and the delete for the
 * sheet. Values come in through mostraValores and go back through leValores, which leaves a stored
 * option alone when the widgets make no new choice. Saving and deleting do not work from this page
 * alone: both take the sheet's values from page 1's coleta, pass the line as page 1 first read it
 * to the database call, and run inside executa, so a refusal or a database failure is shown and
 * the typed data stays. After a success the pages are cleared, or the saved line goes on to the
 * scope forms.
 */
#include "datasheets/DataSheetVert4.h"

#include "datasheets/DataSheetVert3.h"
#include "db/Connection.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

using namespace vertical;

TfDataSheetVert4::TfDataSheetVert4(ConjuntoFolhas* conjunto)
    : PaginaVertical(conjunto, "fDataSheetVert4", QStringLiteral("Folha de Dados - Verticais 4"))
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(cabecalho());

    auto* grade = new QGridLayout;
    auto* construtivas = new QGroupBox(QStringLiteral("Características Construtivas (cont.)"), this);
    construtivas->setObjectName(QStringLiteral("gbConstrutivas"));
    {
        auto* h = new QHBoxLayout(construtivas);
        RadioGroup1 = ui::novoGrupo(construtivas, "RadioGroup1", QStringLiteral("Boca de descarga"),
                                    lista(Opcao::BocaDescarga).itens(), 1, 0);
        h->addWidget(RadioGroup1);
    }
    auto* vedacao = new QGroupBox(QStringLiteral("Vedação"), this);
    vedacao->setObjectName(QStringLiteral("gbVedacao"));
    {
        auto* h = new QHBoxLayout(vedacao);
        RadioGroup3 = ui::novoGrupo(vedacao, "RadioGroup3", QStringLiteral("Tipo"), lista(Opcao::Vedacao).itens(), 1, 0);
        RadioGroup4 = ui::novoGrupo(vedacao, "RadioGroup4", QStringLiteral("Injeção líquido externo"),
                                    lista(Opcao::InjecaoLiquido).itens(), 1, 0);
        h->addWidget(RadioGroup3);
        h->addWidget(RadioGroup4);
    }
    auto* gc = new QGroupBox(QStringLiteral("Conexões auxiliares"), this);
    gc->setObjectName(QStringLiteral("gbConexoes"));
    {
        auto* v = new QVBoxLayout(gc);
        const char* legendas[] = {"Manômetro", "Dreno", "Água externa", "Pré-lubrificação"};
        // The index ties three things together: the caption, the box in conexoes and the entry of
        // Valores::conexoes that mostraValores and leValores use. Reordering the captions alone
        // would store a tick under the wrong connection. Object names count from 1, so index 0 is
        // "CheckBox1".
        for (int i = 0; i < kConexoes; ++i) {
            auto* c = new QCheckBox(QString::fromUtf8(legendas[i]), gc);
            c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
            conexoes[static_cast<size_t>(i)] = c;
            v->addWidget(c);
        }
    }
    rgSentido_Rotacao = ui::novoGrupo(this, "rgSentido_Rotacao", QStringLiteral("Sentido de rotação"), listaSentido().itens(), 1, 0);

    auto* gm = new QGroupBox(QStringLiteral("Materiais"), this);
    gm->setObjectName(QStringLiteral("gbMateriais"));
    {
        auto* m = new QGridLayout(gm);
        cbComb_Matls = ui::novoCombo(gm, "cbComb_Matls", true);
        cbComb_Matls->setMinimumWidth(120);
        // The limit is set on the inner edit, which exists only because the list is editable.
        if (QLineEdit* e = cbComb_Matls->lineEdit())
            e->setMaxLength(10);
        m->addWidget(ui::novoRotulo(gm, QStringLiteral("Combinação"), QStringLiteral("lblComb_Matls"), cbComb_Matls), 0, 0);
        m->addWidget(cbComb_Matls, 0, 1);
        // Each row pairs the address of a member pointer with its object name and caption, so the
        // loop creates the edit and stores it in the member. The label's name drops the leading
        // "e": "eMatl_Corpo_Ver" gives "lblMatl_Corpo_Ver".
        const std::pair<QLineEdit**, std::pair<const char*, const char*>> campos[] = {
            {&eMatl_Corpo_Ver, {"eMatl_Corpo_Ver", "Corpo"}},
            {&eMatl_Rotor_Ver, {"eMatl_Rotor_Ver", "Rotor"}},
            {&eMatl_Eixo_Ver, {"eMatl_Eixo_Ver", "Eixo"}},
            {&eMatl_Luva_Ver, {"eMatl_Luva_Ver", "Luva"}},
            {&eMatl_Anel_Desg_Corpo_Ver, {"eMatl_Anel_Desg_Corpo_Ver", "Anel Desg Corpo"}},
            {&eMatl_Anel_Desg_Rotor_Ver, {"eMatl_Anel_Desg_Rotor_Ver", "Anel Desg Rotor"}}};
        // Row 0 already holds the combination, so the six fields take rows 1 to 6.
        int linha = 1;
        for (const auto& [campo, nomes] : campos) {
            *campo = ui::novoEdit(gm, QLatin1String(nomes.first), 260);
            (*campo)->setMaxLength(30);
            m->addWidget(ui::novoRotulo(gm, QString::fromUtf8(nomes.second), QStringLiteral("lbl") + QLatin1String(nomes.first).mid(1),
                                        *campo),
                         linha, 0);
            m->addWidget(*campo, linha++, 1);
        }
        m->setColumnStretch(2, 1);
    }
    grade->addWidget(construtivas, 0, 0);
    grade->addWidget(vedacao, 0, 1);
    grade->addWidget(gc, 1, 0);
    grade->addWidget(rgSentido_Rotacao, 1, 1);
    // The materials span both rows of the third column, beside the four smaller groups.
    grade->addWidget(gm, 0, 2, 2, 1);
    grade->setColumnStretch(2, 1);
    raiz->addLayout(grade);
    raiz->addStretch(1);

    BitBtn4 = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("BitBtn4"));
    BitBtn5 = ui::novoBotao(this, QStringLiteral("&Gravar e &Selec. Acessórios"), QStringLiteral("BitBtn5"));
    BitBtn6 = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("BitBtn6"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("Voltar"), QStringLiteral("BitBtn1"));
    BitBtn3 = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("BitBtn3"));
    BitBtn2 = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("BitBtn2"));
    BitBtn7 = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("BitBtn7"));
    raiz->addLayout(linhaBotoes(nullptr, {BitBtn4, BitBtn5, BitBtn6, BitBtn1, BitBtn3, BitBtn2, BitBtn7}));

    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(false); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn4Click(true); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // Page indexes count from 0, so 2 is page 3. The lambda looks the page up at each click, not
    // now, and gives no focus widget when the set is gone or that page is of another class.
    ligaVoltar(BitBtn1, 2, [this]() -> QWidget* {
        auto* p3 = conjunto_ ? qobject_cast<TfDataSheetVert3*>(conjunto_->pagina(2)) : nullptr;
        return p3 ? p3->grupos[0] : nullptr;
    });
    ligaCancelar(BitBtn3);
    ligaSair(BitBtn2);
    ligaAjuda(BitBtn7);
    // The signal activated comes only from a choice by the user. Filling the list or setting its
    // text by program therefore does not fetch materials over the stored ones.
    connect(cbComb_Matls, &QComboBox::activated, this, [this] { cbComb_MatlsChange(); });
    // Must stay after the widgets are built, because declaraNumeros finds the fields by object
    // name and skips those it cannot find.
    declaraNumeros(vertical::numeros(vertical::Valores{}));
}

void TfDataSheetVert4::atualiza()
{
    PaginaVertical::atualiza();
    carregaCombinacoes();
}

void TfDataSheetVert4::carregaCombinacoes()
{
    // The text is taken before clear(), which would empty the edit too.
    const QString texto = ui::valorDaLista(cbComb_Matls);
    const QStringList itens = primeira() ? primeira()->combinacoes() : QStringList();
    cbComb_Matls->clear();
    cbComb_Matls->addItems(itens);
    // A text that is not in the list gives index -1, which empties the edit, so setEditText has to
    // come last to put the typed text back.
    cbComb_Matls->setCurrentIndex(cbComb_Matls->findText(texto));
    cbComb_Matls->setEditText(texto);
}

void TfDataSheetVert4::cbComb_MatlsChange()
{
    TfDataSheetVert1* p1 = primeira();
    if (!p1)
        return;
    try {
        // An otherwise empty Valores only carries the materials found for the model and
        // combination to mostraMateriais, which reads nothing but the six material texts. The rest
        // of the page is not touched.
        Valores v;
        aplicaMateriais(v, materiais(db::database(), ui::valorDaLista(p1->cbModelo), ui::valorDaLista(cbComb_Matls)));
        mostraMateriais(v);
    } catch (const db::DbError& e) {
        mostraFalha(e);
    }
}

void TfDataSheetVert4::mostraValores(const Valores& v)
{
    RadioGroup1->setItemIndex(v.opcao(Opcao::BocaDescarga).indice);
    RadioGroup3->setItemIndex(v.opcao(Opcao::Vedacao).indice);
    RadioGroup4->setItemIndex(v.opcao(Opcao::InjecaoLiquido).indice);
    // Index 0 is the ticked state. Both 1 and a negative index, meaning a text outside the
    // choices, show as an empty box; leValores relies on this same test to see whether the user
    // changed it.
    for (int i = 0; i < kConexoes; ++i)
        conexoes[static_cast<size_t>(i)]->setChecked(v.conexoes[static_cast<size_t>(i)].indice == 0);
    rgSentido_Rotacao->setItemIndex(v.sentido.indice);
    // Comes before the text is set because the edit has a limit of 10 characters, and a line edit
    // cuts a longer text to its limit.
    ui::admiteTextoInteiro(cbComb_Matls, v.combinacao);
    cbComb_Matls->setCurrentIndex(cbComb_Matls->findText(v.combinacao));
    cbComb_Matls->setEditText(v.combinacao);
    mostraMateriais(v);
}

void TfDataSheetVert4::mostraMateriais(const Valores& v)
{
    ui::mostraValor(eMatl_Corpo_Ver, v.matlCorpo);
    ui::mostraValor(eMatl_Rotor_Ver, v.matlRotor);
    ui::mostraValor(eMatl_Eixo_Ver, v.matlEixo);
    ui::mostraValor(eMatl_Luva_Ver, v.matlLuva);
    ui::mostraValor(eMatl_Anel_Desg_Corpo_Ver, v.matlAnelCorpo);
    ui::mostraValor(eMatl_Anel_Desg_Rotor_Ver, v.matlAnelRotor);
}

void TfDataSheetVert4::leValores(Valores& v) const
{
    // A group without a choice keeps the stored text it was loaded with.
    const std::pair<ui::RadioGroup*, Opcao> grupos[] = {
        {RadioGroup1, Opcao::BocaDescarga}, {RadioGroup3, Opcao::Vedacao}, {RadioGroup4, Opcao::InjecaoLiquido}};
    for (const auto& [g, o] : grupos)
        if (g->itemIndex() >= 0)
            v.opcao(o).indice = g->itemIndex();
    // A box the user left as it was shown keeps the stored text; a changed one is "Sim" or "Não".
    for (int i = 0; i < kConexoes; ++i) {
        // With a stored index of -1 the box is shown empty. Left empty, false equals false and -1
        // stays; ticked, it becomes 0. A box loaded with 0 and then unticked becomes 1. Writing
        // the index without the comparison would turn each -1 into 1.
        Escolha& e = v.conexoes[static_cast<size_t>(i)];
        const bool marcada = conexoes[static_cast<size_t>(i)]->isChecked();
        if (marcada != (e.indice == 0))
            e.indice = marcada ? 0 : 1;
    }
    if (rgSentido_Rotacao->itemIndex() >= 0)
        v.sentido.indice = rgSentido_Rotacao->itemIndex();
    v.combinacao = ui::valorDaLista(cbComb_Matls);
    v.matlCorpo = ui::valorDoCampo(eMatl_Corpo_Ver);
    v.matlRotor = ui::valorDoCampo(eMatl_Rotor_Ver);
    v.matlEixo = ui::valorDoCampo(eMatl_Eixo_Ver);
    v.matlLuva = ui::valorDoCampo(eMatl_Luva_Ver);
    v.matlAnelCorpo = ui::valorDoCampo(eMatl_Anel_Desg_Corpo_Ver);
    v.matlAnelRotor = ui::valorDoCampo(eMatl_Anel_Desg_Rotor_Ver);
}

// The same v is saved and then passed on, so what the scope forms receive is what was written,
// even if a field changes meanwhile.
void TfDataSheetVert4::BitBtn4Click(bool escopo)
{
    TfDataSheetVert1* p1 = primeira();
    if (!p1 || !conjunto_)
        return;
    // Collected before the call, together with original(), the line as it was loaded; grava takes
    // both and fills lida with its reading of the saved line.
    const Valores v = p1->coleta();
    LeituraDaLinha lida;
    if (!executa([&] { lida = grava(db::database(), propostas::autorDaSessao(), v, p1->original()); }))
        return;
    if (escopo) {
        // The pages stay on the saved line when no scope opens.
        p1->gravada(v, lida);
        // The key is rebuilt from the texts of the sheet; a line text that gives no number becomes
        // 0 here.
        const ChaveLinha salva{v.numero, v.versao, numeroDoItem(v.linha).value_or(0), QStringLiteral("V")};
        passaAoEscopo(salva, v.modelo, Mensagem("A linha foi gravada, mas os acessórios não puderam ser abertos."));
        return;
    }
    // A plain save ends the work on this line: the line list is read again, the pages are emptied
    // and page 1 comes up with the cursor in the line list.
    p1->recarregaLinhas();
    p1->limpaTodos();
    conjunto_->mostra(0, p1->cbLinha_Proposta);
}

void TfDataSheetVert4::BitBtn6Click()
{
    TfDataSheetVert1* p1 = primeira();
    if (!p1 || !conjunto_)
        return;
    const Valores v = p1->coleta();
    const auto linha = numeroDoItem(v.linha);
    // A delete needs only the key, so nothing else on the sheet is checked. Blanks alone count as
    // empty, and linha must hold a number before it is dereferenced below.
    if (v.numero.trimmed().isEmpty() || v.versao.trimmed().isEmpty() || !linha) {
        mostraRecusa(Recusa{Motivo::Obrigatorio, Mensagem("Linha da Proposta obrigatória."), QStringLiteral("cbLinha_Proposta")});
        return;
    }
    if (!ui::confirma(this, Mensagem("Confirma exclusão?")))
        return; // the page stays as it is
    // Done only after the user confirms, so a cancelled delete leaves the session's current line
    // unchanged.
    tornaAtual(ChaveLinha{v.numero, v.versao, *linha, QStringLiteral("V")});
    if (!executa([&] { exclui(db::database(), propostas::autorDaSessao(), v.numero, v.versao, *linha, p1->original().lida); }))
        return;
    // Reached only when the delete succeeded; after a failure the sheet still shows the line.
    p1->recarregaLinhas();
    p1->limpaTodos();
    conjunto_->mostra(0, p1->cbLinha_Proposta);
}

} // namespace vortiga::folhas
