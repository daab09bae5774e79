/*
 * Shows the driver data and the materials, and saves or deletes the whole line from here. grava
 * does not read this page's fields itself: it asks page 0 for the complete Folha, passes it to
 * sub::grava with the original held there, and hands the outcome back through gravada. Page 0
 * therefore holds the key and the loaded state, and grava and exclui return false without it.
 * Showing the page runs atualiza, which derives the poles and copies the temperature, while
 * ativada alone refreshes only the header.
 */
#include "datasheets/DataSheetSubm3.h"

#include "datasheets/DataSheetSubm1.h"
#include "db/Connection.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/Traducao.h"
#include "units/Unidades.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::folhas {

namespace sub = submersivel;

namespace {

// Gives null both when there is no set and when page 0 is not a TfDataSheetSubm1, so one test by
// the caller covers both cases. A non-null result also proves that conjunto_ is set, which grava
// and exclui rely on when they use it untested.
TfDataSheetSubm1* primeira(ConjuntoFolhas* c)
{
    return c ? qobject_cast<TfDataSheetSubm1*>(c->pagina(0)) : nullptr;
}

} // namespace

TfDataSheetSubm3::TfDataSheetSubm3(ConjuntoFolhas* conjunto)
    : PaginaFolha(conjunto, "fDataSheetSubm3", QStringLiteral("Folha de Dados - Submersíveis 3"))
{
    montaTela();
    // Both save buttons run the same grava; the flag decides only where the user goes after a
    // successful save.
    connect(bbtnGravar, &QPushButton::clicked, this, [this] { grava(false); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { grava(true); });
    connect(bbtnExcluir, &QPushButton::clicked, this, [this] { exclui(); });
    ligaVoltar(bbtnVoltar, 1);
    // Page 0 is shown first and cleared after; the clearing is skipped if that page is of another
    // type.
    connect(bbtnCancelar, &QPushButton::clicked, this, [this] {
        if (!conjunto_)
            return;
        conjunto_->mostra(0);
        if (TfDataSheetSubm1* p1 = primeira(conjunto_))
            p1->limpa();
    });
    ligaSair(bbtnSair);
    ligaAjuda(bbtnAjuda);
    ui::dimensionaJanela(this, QSize(1100, 600));
    declaraNumeros(submersivel::numeros(submersivel::Folha{}));
}

void TfDataSheetSubm3::montaTela()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(grupoCabecalho(cabecalho));

    auto* meio = new QHBoxLayout;
    // Driver data: two columns of "caption field unit".
    auto* gbAcionador = new QGroupBox(QStringLiteral("Dados do acionador"), this);
    gbAcionador->setObjectName(QStringLiteral("gbDados_Acionador"));
    auto* ga = new QGridLayout(gbAcionador);
    // Captures by reference, which is fine because the lambda is used only inside this method,
    // while gbAcionador is in scope.
    auto novo = [&](const char* nome) {
        auto* e = ui::novoEdit(gbAcionador, QLatin1String(nome));
        e->setFixedWidth(110);
        return e;
    };
    ePotencia_Nominal = novo("ePotencia_Nominal");
    eNum_Polos = novo("eNum_Polos");
    formata(eNum_Polos, QStringLiteral("Number (2,0)"), 3);
    cbTensao_Operacao = ui::novoCombo(gbAcionador, "cbTensao_Operacao", true);
    ui::defineItens(cbTensao_Operacao, sub::tensoes());
    // lineEdit() is null on a combo that is not editable, so novoCombo has to return an editable
    // one here. The limit of 10 characters applies to typed voltages, beside those offered in the
    // list.
    cbTensao_Operacao->lineEdit()->setMaxLength(10);
    cbTensao_Operacao->setFixedWidth(110);
    eFrequencia = novo("eFrequencia");
    formata(eFrequencia, QStringLiteral("Number (2,0)"), 2);
    eTemperatura = novo("eTemperatura");
    // Disabled because atualiza copies it from the operating temperature on page 0, which is where
    // it is changed.
    eTemperatura->setEnabled(false);
    eModelo_tipo = novo("eModelo_tipo");
    eVelocidade_Assincrona = novo("eVelocidade_Assincrona");
    eNum_Fases = novo("eNum_Fases");
    eEnrolamento = novo("eEnrolamento");
    eCorrente_Nominal_100 = novo("eCorrente_Nominal_100");
    eEficiencia_100 = novo("eEficiencia_100");
    ePotencia_100 = novo("ePotencia_100");
    eClasse_Isolacao = novo("eClasse_Isolacao");
    eClasse_Protecao = novo("eClasse_Protecao");
    eTipo_Cabo = novo("eTipo_Cabo");
    eTipo_Partida = novo("eTipo_Partida");
    eTipo_Partida->setMaxLength(30);
    // The driver's data are those of the motor the scope of supply chose, shown only: no column of
    // the sheet keeps them.
    for (QLineEdit* e : {ePotencia_Nominal, eModelo_tipo, eVelocidade_Assincrona, eNum_Fases, eEnrolamento,
                         eCorrente_Nominal_100, eEficiencia_100, ePotencia_100, eClasse_Isolacao, eClasse_Protecao,
                         eTipo_Cabo})
        e->setEnabled(false);
    // The order of this table is the order on screen. The middle element is a QWidget because one
    // of the entries is a combo, and a null unit means that no unit label is made.
    const std::tuple<const char*, QWidget*, const char*> linhas[] = {
        {"Potência nominal", ePotencia_Nominal, "CV"},
        {"Numero de pólos", eNum_Polos, nullptr},
        {"Tensão de operação", cbTensao_Operacao, "V"},
        {"Frequência", eFrequencia, "Hz"},
        {"Temperatura de operação", eTemperatura, kUnidadeTemperatura},
        {"Tipo (DKN)", eModelo_tipo, nullptr},
        {"Rotação assíncrona", eVelocidade_Assincrona, "rpm"},
        {"Número de fases", eNum_Fases, nullptr},
        {"Enrolamento", eEnrolamento, "V"},
        {"Corrente nominal", eCorrente_Nominal_100, "A"},
        {"Rendimento 100% da carga", eEficiencia_100, "%"},
        {"F. de potência 100% da carga", ePotencia_100, "%"},
        {"Classe de isolação", eClasse_Isolacao, "ABNT"},
        {"Classe de proteção", eClasse_Protecao, "ABNT"},
        {"Cabo", eTipo_Cabo, nullptr},
        {"Tipo de partida", eTipo_Partida, nullptr},
    };
    const int porColuna = 8;
    int i = 0;
    for (const auto& [titulo, campo, unidade] : linhas) {
        // Each entry takes three grid columns, and the ninth starts a second block. For i = 9,
        // "Corrente nominal", the row is 9 % 8 = 1 and the column (9 / 8) * 3 = 3, so its caption,
        // field and unit go to columns 3, 4 and 5.
        const int linha = i % porColuna;
        const int coluna = (i / porColuna) * 3;
        const QString nome = campo->objectName();
        QString base = nome;
        // Strips the lower-case type prefix whatever its length: "eFrequencia" becomes
        // "Frequencia" and "cbTensao_Operacao" becomes "Tensao_Operacao", giving the labels
        // "lblTensao_Operacao" and "lblUn_Tensao_Operacao". The test for empty keeps front() from
        // being called on an empty string.
        while (!base.isEmpty() && base.front().isLower())
            base.remove(0, 1);
        ga->addWidget(ui::novoRotulo(gbAcionador, QString::fromUtf8(titulo), QStringLiteral("lbl") + base, campo), linha, coluna);
        ga->addWidget(campo, linha, coluna + 1);
        if (unidade) {
            auto* u = ui::novoRotulo(gbAcionador, QString(), QStringLiteral("lblUn_") + base);
            ui::defineValor(u, QString::fromUtf8(unidade));
            u->setMinimumWidth(40);
            ga->addWidget(u, linha, coluna + 2);
        }
        ++i;
    }
    ga->setColumnMinimumWidth(3, 20);
    // Rows 0 to 7 are used, so the empty row 8 takes the spare height and the fields stay at the
    // top.
    ga->setRowStretch(porColuna, 1);
    meio->addWidget(gbAcionador);

    // Materials, typed freely.
    auto* gbMateriais = new QGroupBox(QStringLiteral("Materiais"), this);
    gbMateriais->setObjectName(QStringLiteral("gbMateriais"));
    auto* gm = new QGridLayout(gbMateriais);
    // Holds the addresses of the members, since the loop creates the fields. The same addresses
    // then tell the loop which of them to disable.
    const std::tuple<const char*, const char*, QLineEdit**> materiais[] = {
        {"Corpo da bomba/motor", "eMatl_Corpo_Subvel", &eMatl_Corpo_Subvel},
        {"Rotor da bomba", "eMatl_Rotor_Bomba_Subvel", &eMatl_Rotor_Bomba_Subvel},
        {"Rotor do motor", "eMatl_Rotor_Motor_Subvel", &eMatl_Rotor_Motor_Subvel},
        {"Tampa de sucção/pressão", "eMatl_Tampa_Succ_Pres_Subvel", &eMatl_Tampa_Succ_Pres_Subvel},
        {"Eixo", "eMatl_Eixo_Subvel", &eMatl_Eixo_Subvel},
        {"Luva protetora do eixo", "eMatl_Luva_Prot_Eixo_Subvel", &eMatl_Luva_Prot_Eixo_Subvel},
        {"Anéis \"O\"", "eMatl_Anel_O_Subvel", &eMatl_Anel_O_Subvel},
    };
    int l = 0;
    for (const auto& [titulo, nome, campo] : materiais) {
        *campo = ui::novoEdit(gbMateriais, QLatin1String(nome));
        (*campo)->setMaxLength(20);
        // No column keeps the motor's rotor, the suction/pressure cover or the O-rings: not typed.
        if (campo == &eMatl_Rotor_Motor_Subvel || campo == &eMatl_Tampa_Succ_Pres_Subvel || campo == &eMatl_Anel_O_Subvel)
            (*campo)->setEnabled(false);
        (*campo)->setFixedWidth(180);
        // mid(1) drops the leading "e", so "eMatl_Eixo_Subvel" gets the caption
        // "lblMatl_Eixo_Subvel".
        gm->addWidget(ui::novoRotulo(gbMateriais, QString::fromUtf8(titulo), QStringLiteral("lbl") + QLatin1String(nome).mid(1), *campo), l, 0);
        gm->addWidget(*campo, l, 1);
        ++l;
    }
    // After the loop l is 7, the first row below the materials, which takes the spare height.
    gm->setRowStretch(l, 1);
    meio->addWidget(gbMateriais);
    meio->addStretch(1);
    raiz->addLayout(meio, 1);

    bbtnGravar = ui::novoBotao(this, QStringLiteral("&Gravar e Voltar"), QStringLiteral("bbtnGravar"));
    BitBtn1 = ui::novoBotao(this, QStringLiteral("&Gravar e &Selec. Acessórios"), QStringLiteral("BitBtn1"));
    bbtnExcluir = ui::novoBotao(this, QStringLiteral("&Excluir"), QStringLiteral("bbtnExcluir"));
    bbtnVoltar = ui::novoBotao(this, QStringLiteral("&Voltar"), QStringLiteral("bbtnVoltar"));
    bbtnCancelar = ui::novoBotao(this, QStringLiteral("Cancelar"), QStringLiteral("bbtnCancelar"));
    bbtnSair = ui::novoBotao(this, QStringLiteral("&Sair"), QStringLiteral("bbtnSair"));
    bbtnAjuda = ui::novoBotao(this, QStringLiteral("&Ajuda"), QStringLiteral("bbtnAjuda"));
    raiz->addLayout(linhaBotoes(nullptr, {bbtnGravar, BitBtn1, bbtnExcluir, bbtnVoltar, bbtnCancelar, bbtnSair, bbtnAjuda}));
}

// The refresh waits for each show because the speed and the temperature it uses belong to page 0
// and may have changed meanwhile.
void TfDataSheetSubm3::showEvent(QShowEvent* e)
{
    PaginaFolha::showEvent(e);
    atualiza();
}

// Leaves the poles alone on purpose: calling atualiza here would replace a typed count each time a
// dialog closes.
void TfDataSheetSubm3::ativada()
{
    if (TfDataSheetSubm1* p1 = primeira(conjunto_))
        cabecalho.mostra(p1->valoresCabecalho());
}

void TfDataSheetSubm3::atualiza()
{
    TfDataSheetSubm1* p1 = primeira(conjunto_);
    if (!p1)
        return;
    cabecalho.mostra(p1->valoresCabecalho());
    // Combines the speed from page 0 with the frequency on this page. When no pole count comes out
    // of the two, the field keeps its text; when one does, it replaces what was typed or loaded by
    // mostra.
    if (const auto polos = sub::polosDaRotacao(ui::valorDoCampo(p1->eRotacao_Nominal), ui::valorDoCampo(eFrequencia)))
        eNum_Polos->setText(*polos);
    eTemperatura->setText(ui::valorDoCampo(p1->eTemperatura_Operacao));
}

// Writes only the listed members of p3. r.acionador is not touched, so the caller's driver data
// survive the call.
void TfDataSheetSubm3::le(sub::Folha& f) const
{
    // The driver data and the materials no column keeps are shown only: only what the save stores is read.
    sub::Pagina3& r = f.p3;
    r.numPolos = ui::valorDoCampo(eNum_Polos);
    r.tensao = ui::valorDaLista(cbTensao_Operacao);
    r.frequencia = ui::valorDoCampo(eFrequencia);
    r.temperatura = ui::valorDoCampo(eTemperatura);
    r.tipoPartida = ui::valorDoCampo(eTipo_Partida);
    r.matlCorpo = ui::valorDoCampo(eMatl_Corpo_Subvel);
    r.matlRotorBomba = ui::valorDoCampo(eMatl_Rotor_Bomba_Subvel);
    r.matlEixo = ui::valorDoCampo(eMatl_Eixo_Subvel);
    r.matlLuva = ui::valorDoCampo(eMatl_Luva_Prot_Eixo_Subvel);
}

// Shows more than le reads back: the driver data come from r.acionador, and the three materials
// without a column are blanked.
void TfDataSheetSubm3::mostra(const sub::Folha& f)
{
    const sub::Pagina3& r = f.p3;
    const sub::DadosAcionador& a = r.acionador;
    // The table below stores pointers to texts, so this empty one needs a name and must outlive
    // the loop; a temporary would leave the pointers dangling.
    const QString vazio;
    const std::pair<QLineEdit*, const QString*> pares[] = {
        {ePotencia_Nominal, &a.potenciaNominal},   {eNum_Polos, &r.numPolos},
        {eFrequencia, &r.frequencia},              {eTemperatura, &r.temperatura},
        {eModelo_tipo, &a.modeloTipo},             {eVelocidade_Assincrona, &a.velocidadeAssincrona},
        {eNum_Fases, &a.numFases},                 {eEnrolamento, &a.enrolamento},
        {eCorrente_Nominal_100, &a.corrente},      {eEficiencia_100, &a.eficiencia},
        {ePotencia_100, &a.fatorPotencia},         {eClasse_Isolacao, &a.classeIsolacao},
        {eClasse_Protecao, &a.classeProtecao},     {eTipo_Cabo, &a.tipoCabo},
        {eTipo_Partida, &r.tipoPartida},           {eMatl_Corpo_Subvel, &r.matlCorpo},
        {eMatl_Rotor_Bomba_Subvel, &r.matlRotorBomba}, {eMatl_Rotor_Motor_Subvel, &vazio},
        {eMatl_Tampa_Succ_Pres_Subvel, &vazio},   {eMatl_Eixo_Subvel, &r.matlEixo},
        {eMatl_Luva_Prot_Eixo_Subvel, &r.matlLuva}, {eMatl_Anel_O_Subvel, &vazio}};
    for (const auto& [e, t] : pares)
        ui::mostraValor(e, *t);
    // The starting method is the scope's once the line has its SUBMERSIVEL row.
    eTipo_Partida->setEnabled(!f.temFamilia);
    // The line edit is limited to 10 characters and QLineEdit cuts longer text, so the stored
    // voltage is announced before it is set.
    ui::admiteTextoInteiro(cbTensao_Operacao, r.tensao);
    const QSignalBlocker b(cbTensao_Operacao);
    // findText gives -1 for a voltage that is not in the list, which selects nothing and empties
    // the edit. setEditText must therefore come after it, so that a stored value outside the list
    // still shows. The blocker keeps both steps from sending signals.
    cbTensao_Operacao->setCurrentIndex(cbTensao_Operacao->findText(r.tensao));
    cbTensao_Operacao->setEditText(r.tensao);
}

// The result tells whether the line was saved, not whether the scope opened. A false means that
// page 0 was missing or that the save failed, and the user stays on this page.
bool TfDataSheetSubm3::grava(bool paraEscopo)
{
    TfDataSheetSubm1* p1 = primeira(conjunto_);
    if (!p1)
        return false;
    // Taken once, so that the same sheet is saved, handed to gravada and asked for its model.
    const sub::Folha f = p1->leFolha();
    LeituraDaLinha lida;
    // On failure the method leaves before gravada, so page 0 keeps the original it had and the
    // user can try again.
    if (!executa([&] { lida = sub::grava(db::database(), propostas::autorDaSessao(), f, p1->original()); }))
        return false;
    // Gives page 0 the saved sheet and the new reading of its rows before its key is asked for.
    p1->gravada(f, lida);
    const ChaveLinha salva = p1->chave();
    // Set ahead of the branch, so both ways out leave the session on the saved proposal.
    sessao().Num_Proposta_Atual = salva.numero;
    if (!paraEscopo) {
        conjunto_->mostra(0);
        p1->recarregaLinhas();
        return true;
    }
    passaAoEscopo(salva, f.p1.modelo,
                  Mensagem("A linha foi gravada, mas o escopo de fornecimento desta bomba não pôde ser aberto."));
    return true;
}

// Returns true only once the row is gone; a missing line, a "no" to the question and a failed
// delete all give false.
bool TfDataSheetSubm3::exclui()
{
    TfDataSheetSubm1* p1 = primeira(conjunto_);
    if (!p1)
        return false;
    const ChaveLinha k = p1->chave();
    // Line numbers start at 1, so zero or less means that no line is chosen. The refusal comes
    // before the question, so the user is not asked to confirm a delete that cannot run.
    if (k.linha <= 0) {
        mostraRecusa(Recusa{Motivo::Obrigatorio, Mensagem("Linha da Proposta obrigatória."), QStringLiteral("DBLookupComboBox2")});
        return false;
    }
    if (!ui::confirma(this, Mensagem("Confirma Exclusão?"), QStringLiteral("Atenção")))
        return false;
    // Placed after the confirmation, so a declined question changes nothing, and before the
    // delete, so it has taken effect even if the delete then fails.
    tornaAtual(k);
    if (!executa([&] { sub::exclui(db::database(), propostas::autorDaSessao(), k, p1->original().lida); }))
        return false;
    // Page 0 comes to the front and reads its lines again, since the list still shows the state
    // before the delete.
    conjunto_->mostra(0);
    p1->recarregaLinhas();
    return true;
}

} // namespace vortiga::folhas
