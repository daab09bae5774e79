#include "exchange/Utilitarios.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "exchange/Administracao.h"
#include "install/Configuracao.h"
#include "print/Relatorios.h"
#include "session/Sessao.h"
#include "ui/Componentes.h"
#include "ui/Dialogos.h"
#include "ui/Janela.h"
#include "ui/Mensagens.h"
#include "ui/RotuloInteiro.h"
#include "ui/Traducao.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortiga::troca {

namespace {

// The rows written per table ("LINHA_PROPOSTA: 3, HORIZONTAL: 2"), or that none was.
Mensagem contagem(const std::vector<ContagemTabela>& tabelas)
{
    QStringList l;
    for (const ContagemTabela& c : tabelas)
        if (c.linhas > 0)
            l << QStringLiteral("%1: %2").arg(c.tabela).arg(c.linhas);
    return l.isEmpty() ? Mensagem("nenhuma linha") : Mensagem("%1").arg(l.join(QStringLiteral(", ")));
}

int soma(const std::vector<ContagemTabela>& tabelas, bool arquivos = false)
{
    int n = 0;
    for (const ContagemTabela& c : tabelas)
        n += arquivos ? c.arquivos : c.linhas;
    return n;
}

// A fault of the exchange with the folder it concerns.
Mensagem falhaNaPasta(const FalhaTroca& f, const QString& pasta)
{
    return Mensagem("%1 Pasta dos arquivos: %2.").parte(f.aviso()).arg(QDir::toNativeSeparators(pasta));
}

// What follows the first sentence of an import's report: each part a sentence of its own, in the
// interface's language; nothing when there is nothing more to say.
Mensagem depois(const std::vector<Mensagem>& partes)
{
    Mensagem m;
    for (const Mensagem& p : partes)
        m = Mensagem("%1 %2").parte(m).parte(p);
    return m;
}

// Said of a set read without the export's control list.
void semContagem(bool sem, std::vector<Mensagem>& partes)
{
    if (sem)
        partes.push_back(Mensagem("Os arquivos não trazem a lista de controle da exportação (exportados por uma versão "
                                  "anterior): não há contagem para conferir se algum perdeu linhas."));
}

// Said of an imported proposal that names clients or contacts this database lacks (the files carry
// none): each named, with where to register it.
void ausentes(const ResultadoImportacao& r, std::vector<Mensagem>& partes)
{
    if (!r.clientesAusentes.isEmpty())
        partes.push_back(Mensagem("Clientes que a proposta nomeia e que este banco de dados não tem: %1. Cadastre-os em "
                                  "%2: até lá os documentos dizem que o cliente não está cadastrado.")
                             .arg(r.clientesAusentes.join(QStringLiteral("; ")))
                             .arg(ui::caminhoNoMenu(QStringLiteral("Clientes1"))));
    if (!r.contatosAusentes.isEmpty())
        partes.push_back(Mensagem("Contatos que a proposta nomeia e que este banco de dados não tem: %1. Cadastre-os em "
                                  "%2.")
                             .arg(r.contatosAusentes.join(QStringLiteral("; ")))
                             .arg(ui::caminhoNoMenu(QStringLiteral("Contato1"))));
}

} // namespace

TfUtilitarios::TfUtilitarios(QWidget* pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("TfUtilitarios"));
    setWindowTitle(QStringLiteral("Utilitários"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Statistics.
    gbEstatistica = new QGroupBox(QStringLiteral("Estatistica"), this);
    gbEstatistica->setObjectName(QStringLiteral("gbEstatistica"));
    cbMes = ui::novoCombo(gbEstatistica, "cbMes", false);
    for (int m = 1; m <= 12; ++m)
        cbMes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    cbMes->setCurrentIndex(-1);
    cbAno = ui::novoCombo(gbEstatistica, "cbAno", false);
    cbDivisao = ui::novoCombo(gbEstatistica, "cbDivisao", false);
    cbOrcamentista = ui::novoCombo(gbEstatistica, "cbOrcamentista", true);
    lblOrc = ui::novoRotulo(gbEstatistica, QString(), QStringLiteral("lblOrc"));
    btnEstatOrc = ui::novoBotao(gbEstatistica, QStringLiteral("Relatório &sintético"), QStringLiteral("btnEstatOrc"));
    Button2 = ui::novoBotao(gbEstatistica, QStringLiteral("Relatório analítico &propostas"), QStringLiteral("Button2"));
    Button3 = ui::novoBotao(gbEstatistica, QStringLiteral("Relatório analítico &itens"), QStringLiteral("Button3"));
    auto* fe = new QFormLayout;
    fe->addRow(ui::novoRotulo(gbEstatistica, QStringLiteral("&Mes"), QStringLiteral("lblMes"), cbMes), cbMes);
    fe->addRow(ui::novoRotulo(gbEstatistica, QStringLiteral("&Ano"), QStringLiteral("lblAno"), cbAno), cbAno);
    fe->addRow(ui::novoRotulo(gbEstatistica, QStringLiteral("&Divisao"), QStringLiteral("lblDivisao"), cbDivisao),
               cbDivisao);
    fe->addRow(ui::novoRotulo(gbEstatistica, QStringLiteral("&Orçamentista"), QStringLiteral("lblOrcamentista"),
                              cbOrcamentista),
               cbOrcamentista);
    fe->addRow(QString(), lblOrc);
    auto* be = new QHBoxLayout;
    for (QPushButton* b : {btnEstatOrc, Button2, Button3})
        be->addWidget(b);
    auto* ve = new QVBoxLayout(gbEstatistica);
    ve->addLayout(fe);
    ve->addLayout(be);

    btnSair = ui::novoBotao(this, QStringLiteral("Sai&r"), QStringLiteral("btnSair"));

    // Administrator panel.
    pAdministrador = new QWidget(this);
    pAdministrador->setObjectName(QStringLiteral("pAdministrador"));
    pAdministrador->hide();
    auto* lblContatos = ui::novoRotulo(pAdministrador, QStringLiteral("(*) Contatos das vendas (mes,ano e divisao)"),
                                       QStringLiteral("Label2"));
    Button1 = ui::novoBotao(pAdministrador, QStringLiteral("&Contatos (*)"), QStringLiteral("Button1"));
    ePasta = ui::novoEdit(pAdministrador, QStringLiteral("ePasta"));
    btnPasta = ui::novoBotao(pAdministrador, QStringLiteral("..."), QStringLiteral("btnPasta"));
    ui::defineDica(btnPasta, QStringLiteral("Escolher a pasta dos arquivos de troca"));

    auto* gbExportacao = new QGroupBox(QStringLiteral("Exportação de Dados"), pAdministrador);
    gbExportacao->setObjectName(QStringLiteral("gbExportacao"));
    ePrefixo = ui::novoEdit(gbExportacao, QStringLiteral("ePrefixo"), 80);
    ePrefixo->setMaxLength(3);
    btnExporta = ui::novoBotao(gbExportacao, QStringLiteral("&Exportação de Dados"), QStringLiteral("btnExporta"));
    btnExclui = ui::novoBotao(gbExportacao, QStringLiteral("E&xclusão de Dados"), QStringLiteral("btnExclui"));
    btnExclui->setEnabled(false);
    auto* gx = new QGridLayout(gbExportacao);
    gx->addWidget(ui::novoRotulo(gbExportacao, QStringLiteral("Pre&fixo do Número da Proposta"), QStringLiteral("Label1"),
                                 ePrefixo),
                  0, 0);
    gx->addWidget(ePrefixo, 0, 1);
    gx->addWidget(btnExporta, 1, 0, 1, 2);
    gx->addWidget(btnExclui, 2, 0, 1, 2);

    auto* gbImportacao = new QGroupBox(QStringLiteral("Importação de Dados"), pAdministrador);
    gbImportacao->setObjectName(QStringLiteral("gbImportacao"));
    eNum_Prop = ui::novoEdit(gbImportacao, QStringLiteral("eNum_Prop"));
    btnImportacao = ui::novoBotao(gbImportacao, QStringLiteral("Im&portação"), QStringLiteral("btnImportacao"));
    auto* gi = new QGridLayout(gbImportacao);
    gi->addWidget(ui::novoRotulo(gbImportacao, QStringLiteral("&Num. proposta"), QStringLiteral("Label4"), eNum_Prop), 0, 0);
    gi->addWidget(eNum_Prop, 0, 1);
    gi->addWidget(btnImportacao, 1, 0, 1, 2);

    auto* pa = new QGridLayout(pAdministrador);
    auto* linhaPasta = new QHBoxLayout;
    linhaPasta->addWidget(ui::novoRotulo(pAdministrador, QStringLiteral("P&asta dos arquivos"), QStringLiteral("lblPasta"),
                                         ePasta));
    linhaPasta->addWidget(ePasta, 1);
    linhaPasta->addWidget(btnPasta);
    pa->addLayout(linhaPasta, 0, 0, 1, 2);
    auto* linhaContatos = new QHBoxLayout;
    linhaContatos->addWidget(lblContatos);
    linhaContatos->addWidget(Button1);
    pa->addLayout(linhaContatos, 1, 1);
    pa->addWidget(gbExportacao, 2, 0);
    pa->addWidget(gbImportacao, 2, 1);

    auto* topo = new QHBoxLayout;
    topo->addWidget(gbEstatistica, 1);
    auto* sair = new QVBoxLayout;
    sair->addWidget(btnSair);
    sair->addStretch(1);
    topo->addLayout(sair);
    // Said in place of the panel to a login that may not exchange data: who may, and where it is set.
    lblSemTroca = ui::novoRotulo(this, QString(), QStringLiteral("lblSemTroca"));
    lblSemTroca->setWordWrap(true);
    lblSemTroca->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSemTroca->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // As wide as the panel above it: squeezed to its narrowest, a long folder's name in the text
    // made a column taller than the screen.
    lblSemTroca->setMinimumWidth(lblSemTroca->fontMetrics().averageCharWidth() * 80);
    lblSemTroca->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSemTroca->hide();

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addWidget(lblSemTroca);
    raiz->addWidget(pAdministrador);
    raiz->addStretch(1);

    connect(cbMes, &QComboBox::currentIndexChanged, this, [this] { Carga_Orc(); });
    connect(cbAno, &QComboBox::currentIndexChanged, this, [this] { Carga_Orc(); });
    connect(cbDivisao, &QComboBox::currentIndexChanged, this, [this] { Carga_Orc(); });
    connect(cbOrcamentista, &QComboBox::currentTextChanged, this, [this](const QString& codigo) {
        try {
            lblOrc->setText(codigo.isEmpty() ? QString() : nomeOrcamentista(db::database(), codigo));
        } catch (const db::DbError& e) {
            ui::erro(this, e);
        }
    });
    connect(btnEstatOrc, &QPushButton::clicked, this, &TfUtilitarios::btnEstatOrcClick);
    connect(Button2, &QPushButton::clicked, this, &TfUtilitarios::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TfUtilitarios::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TfUtilitarios::Button1Click);
    connect(btnExporta, &QPushButton::clicked, this, &TfUtilitarios::btnExportaClick);
    connect(btnExclui, &QPushButton::clicked, this, &TfUtilitarios::btnExcluiClick);
    connect(btnImportacao, &QPushButton::clicked, this, &TfUtilitarios::btnImportacaoClick);
    connect(ePrefixo, &QLineEdit::textChanged, this, [this] { btnExclui->setEnabled(false); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(btnPasta, &QPushButton::clicked, this, [this] {
        const ui::Escolha p = ui::pastaEscolhida(this, ui::traduzida(Mensagem("Pasta dos arquivos de troca")),
                                                 QDir::fromNativeSeparators(ePasta->text().trimmed()));
        if (!p.texto || p.texto->isEmpty())
            return; // cancelled, or the form is going
        ePasta->setText(QDir::toNativeSeparators(*p.texto));
        guardaPastaTroca(*p.texto);
    });
}

void TfUtilitarios::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    lblOrc->clear();
    const ConfiguracaoLocal c = carregaConfiguracaoLocal();
    ePasta->setText(QDir::toNativeSeparators(pastaTroca(c)));
    try {
        const QSqlDatabase d = db::database();
        const QSignalBlocker b1(cbAno), b2(cbDivisao);
        cbAno->clear();
        cbAno->addItems(anosEstatistica(d));
        cbAno->setCurrentIndex(-1);
        cbDivisao->clear();
        cbDivisao->addItems(divisoesEstatistica(d));
        cbDivisao->setCurrentIndex(-1);
        const std::optional<Mensagem> motivo = motivoSemTroca(d, sessao().Usuario_Logado, c.administradores,
                                                              arquivoConfiguracao(),
                                                              ui::caminhoNoMenu(QStringLiteral("Permisses1")));
        administrador_ = !motivo;
        lblSemTroca->setText(motivo ? ui::traduzida(*motivo) : QString());
    } catch (const db::DbError& erro) {
        administrador_ = false;
        lblSemTroca->clear();
        ui::erro(this, erro);
    }
    pAdministrador->setVisible(administrador_);
    lblSemTroca->setVisible(!lblSemTroca->text().isEmpty());
    ui::rotuloInteiro(lblSemTroca);
}

EscolhaEstatistica TfUtilitarios::escolha() const
{
    EscolhaEstatistica e;
    e.mes = cbMes->currentIndex() < 0 ? 0 : cbMes->currentText().toInt();
    e.ano = cbAno->currentIndex() < 0 ? 0 : cbAno->currentText().toInt();
    e.divisao = cbDivisao->currentIndex() < 0 ? QString() : cbDivisao->currentText();
    e.orcamentista = cbOrcamentista->currentText().trimmed();
    return e;
}

void TfUtilitarios::Carga_Orc()
{
    const QSignalBlocker bloqueio(cbOrcamentista);
    cbOrcamentista->clear();
    cbOrcamentista->setEditText(QString());
    lblOrc->clear();
    try {
        cbOrcamentista->addItems(orcamentistas(db::database(), escolha()));
        cbOrcamentista->setCurrentIndex(-1);
    } catch (const db::DbError& e) {
        ui::erro(this, e);
    }
}

Operador TfUtilitarios::operador() const
{
    return Operador{sessao().Usuario_Logado, carregaConfiguracaoLocal().administradores};
}

QString TfUtilitarios::pastaMostrada()
{
    const QString p = QDir::fromNativeSeparators(ePasta->text().trimmed());
    if (p.isEmpty()) {
        ui::informa(this, Mensagem("Indique a pasta dos arquivos de troca."));
        ePasta->setFocus();
        return {};
    }
    guardaPastaTroca(p);
    return p;
}

void TfUtilitarios::mostraRelatorio(const relatorio::Relatorio& r)
{
    relatorio::Relatorio copia = r;
    relatorio::Opcoes o;
    o.medidor = &impressao::medidorImpressao();
    impressao::visualizaDocumento(this, relatorio::monta(copia, o));
}

void TfUtilitarios::btnEstatOrcClick()
{
    const EscolhaEstatistica e = escolha();
    if (!e.completa() || e.orcamentista.isEmpty()) {
        ui::informa(this, Mensagem("Escolha o mês, o ano, a divisão e o orçamentista."));
        return;
    }
    try {
        mostraRelatorio(relatorioSintetico(sintetico(db::database(), e)));
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
    }
}

void TfUtilitarios::listagemDoOrcamentista(
    const std::function<relatorio::Relatorio(const QSqlDatabase&, const EscolhaEstatistica&)>& monta)
{
    const EscolhaEstatistica e = escolha();
    if (e.mes == 0 || e.ano == 0 || e.orcamentista.isEmpty()) {
        ui::informa(this, Mensagem("Escolha o mês, o ano e o orçamentista."));
        return;
    }
    try {
        mostraRelatorio(monta(db::database(), e));
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
    }
}

void TfUtilitarios::Button2Click()
{
    listagemDoOrcamentista([](const QSqlDatabase& d, const EscolhaEstatistica& e) {
        return relatorioPropostas(propostasOfertadas(d, e), e.referencia(), cabecalhoOrcamentista(d, e.orcamentista));
    });
}

void TfUtilitarios::Button3Click()
{
    listagemDoOrcamentista([](const QSqlDatabase& d, const EscolhaEstatistica& e) {
        return relatorioItens(itensOfertados(d, e), e.referencia(), cabecalhoOrcamentista(d, e.orcamentista));
    });
}

void TfUtilitarios::Button1Click()
{
    const EscolhaEstatistica e = escolha();
    if (!e.completa()) {
        ui::informa(this, Mensagem("Escolha o mês, o ano e a divisão."));
        return;
    }
    try {
        mostraRelatorio(relatorioContatos(contatosPropostas(db::database(), e)));
    } catch (const db::DbError& erro) {
        ui::erro(this, erro);
    }
}

void TfUtilitarios::btnExportaClick()
{
    const QString prefixo = ePrefixo->text();
    if (prefixo.isEmpty())
        return;
    const QString dir = pastaMostrada();
    if (dir.isEmpty())
        return;
    const ResultadoExportacao r = exporta(db::database(), operador(), dir, prefixo);
    if (!r.ok()) {
        ui::erro(this, falhaNaPasta(*r.falha, dir));
        return;
    }
    exportada_ = r;
    btnExclui->setEnabled(true);
    ui::informa(this, Mensagem("Exportação concluída: %1 versões de propostas, %2 linhas em %3 arquivos na pasta %4.")
                          .arg(int(r.chaves.size()))
                          .arg(soma(r.tabelas) + soma(r.complementos))
                          .arg(soma(r.tabelas, true) + soma(r.complementos, true))
                          .arg(QDir::toNativeSeparators(dir)));
}

void TfUtilitarios::btnExcluiClick()
{
    const QString prefixo = ePrefixo->text();
    if (prefixo.isEmpty() || !btnExclui->isEnabled())
        return;
    // The delete removes what the export wrote: its messages name the folder it wrote to.
    const QString dir = QDir::toNativeSeparators(exportada_.pasta);
    if (!ui::confirma(this,
                      Mensagem("Confirma a exclusão das %1 versões de propostas exportadas com o prefixo %2 para a "
                               "pasta %3 ?")
                          .arg(int(exportada_.chaves.size()))
                          .arg(prefixo)
                          .arg(dir),
                      QStringLiteral("Atenção")))
        return;
    const ResultadoExclusao r = excluiExportadas(db::database(), operador(), exportada_);
    if (!r.ok()) {
        ui::erro(this, falhaNaPasta(*r.falha, exportada_.pasta));
        return;
    }
    ui::informa(this, Mensagem("Exclusão concluída: %1 linhas das propostas exportadas para a pasta %2.")
                          .arg(soma(r.tabelas))
                          .arg(dir));
    exportada_ = ResultadoExportacao();
    btnExclui->setEnabled(false);
    ePrefixo->clear();
    ePrefixo->setFocus();
}

void TfUtilitarios::btnImportacaoClick()
{
    const QString numero = eNum_Prop->text();
    if (numero.isEmpty())
        return;
    const QString dir = pastaMostrada();
    if (dir.isEmpty())
        return;
    // The question names what the overwrite deletes; its "Sim" destroys data, Enter answers "Não".
    const ResultadoImportacao r = importa(db::database(), operador(), dir, numero, [this](const Sobregravacao& s) {
        return ui::confirmaPadraoNao(this, s.pergunta());
    });
    std::vector<Mensagem> partes;
    semContagem(r.semContagem, partes);
    switch (r.situacao) {
    case ResultadoImportacao::Situacao::Importada:
        // What came without what the line needs to be priced the same, and the prices the sheet gives.
        if (const std::optional<Mensagem> precos = r.avisoPrecos())
            partes.push_back(*precos);
        ausentes(r, partes);
        ui::informa(this, Mensagem("Proposta %1 importada da pasta %2: %3.%4")
                              .arg(numero)
                              .arg(QDir::toNativeSeparators(dir))
                              .parte(contagem(r.tabelas))
                              .parte(depois(partes)));
        eNum_Prop->clear();
        break;
    case ResultadoImportacao::Situacao::NaoEncontrada:
        ui::informa(this, Mensagem("A proposta %1 não está nos arquivos de troca do prefixo %2 na pasta %3.%4")
                              .arg(numero)
                              .arg(numero.left(3))
                              .arg(QDir::toNativeSeparators(dir))
                              .parte(depois(partes)));
        eNum_Prop->clear();
        break;
    case ResultadoImportacao::Situacao::Cancelada:
        break;
    case ResultadoImportacao::Situacao::Falhou:
        if (r.falha)
            ui::erro(this, falhaNaPasta(*r.falha, dir));
        break;
    }
}

void abreUtilitarios(QWidget* principal)
{
    auto* f = new TfUtilitarios(principal);
    ui::abreFormTrabalho(principal, f);
    ui::dimensionaJanela(f, QSize(790, 543));
}

} // namespace vortiga::troca
