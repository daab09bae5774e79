// Lines typed by hand in each editor and saved as the editors save them print each value as
// stored, in its unit, under its own caption: every page of the offer (the simplified proposal, the
// one-page sheet, the full data sheet) the same design diameters in the order they were typed, the
// same solids size (the line's) and the driver's power in the unit it was typed in; the catalogue's
// millimetres as millimetres; on the simplified proposal the density of every family, the
// submersible set's two nozzles under their own captions and the drainage set's only one, the
// engine of an engine-driven set, the compact submersa's motor and materials, and a page with its
// price for the valve line. On SQLite and (when configured) PostgreSQL, in the three languages.
#include "db/Sql.h"
#include "documents/FolhaManual.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "manual/Gravacao.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"
#include "support/Vizinhos.h"
#include "translation/Dicionario.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <memory>
#include <stdexcept>

using namespace vortiga;
using namespace vortiga::documentos;

namespace {

const quint8 kIdiomas[] = {Portugues, Espanhol, Ingles};

class LinhasManuaisImpressas : public teste::TesteComBanco {
protected:
    void preenche() override
    {
        chave = teste::propostaDasLinhasManuais(d());
        // A line of every editor with a one-page sheet, and of both engine-driven series: the one
        // catalogued as a horizontal pump and the one catalogued with the engine-driven letter "E".
        linhas = teste::gravaLinhasDosEditores(d(), chave, teste::digitaForaDoCatalogo,
                                               {{QLatin1Char('H'), {}},
                                            {QLatin1Char('E'), QStringLiteral("OXRAPOLDEN")},
                                            {QLatin1Char('E'), QStringLiteral("OXRADIESEL")},
                                            {QLatin1Char('F'), {}},
                                            {QLatin1Char('B'), {}},
                                            {QLatin1Char('D'), {}},
                                            {QLatin1Char('S'), {}}});
        dic = Dicionario::le(d());
    }

    const teste::LinhaManualDeTeste& linha(char letra) const
    {
        for (const teste::LinhaManualDeTeste& l : linhas)
            if (l.letra == QLatin1Char(letra))
                return l;
        throw std::logic_error("no line of that editor");
    }

    const teste::LinhaManualDeTeste& linhaDoModelo(const char* modelo) const
    {
        for (const teste::LinhaManualDeTeste& l : linhas)
            if (l.modelo == QLatin1String(modelo))
                return l;
        throw std::logic_error("no line of that model");
    }

    QString tr(const char* pt, quint8 idioma) const { return dic->traduz(QString::fromUtf8(pt), idioma); }

    // The one-page sheet of the line of an editor, or of line `item`.
    relatorio::Pagina folha(char letra, quint8 idioma) const { return folhaDoItem(linha(letra).linha, idioma); }
    relatorio::Pagina folhaDoItem(int item, quint8 idioma) const
    {
        const ContextoImpressao c = contextoDaProposta(d(), chave, idioma, 1);
        const relatorio::Documento doc = folhaManual(d(), c, item);
        EXPECT_FALSE(doc.vazio()) << item;
        return doc.vazio() ? relatorio::Pagina{} : doc.paginas.front();
    }

    // The simplified proposal's page of the line of an editor (or of line `item`), recorded
    // undivided; with `todas`, the pages of every line of the proposal.
    std::unique_ptr<PaginasGravadas> fax(char letra, quint8 idioma, bool todas = false) const
    {
        return faxDoItem(todas ? 0 : linha(letra).linha, idioma);
    }
    std::unique_ptr<PaginasGravadas> faxDoItem(int item, quint8 idioma) const
    {
        PedidoFax p;
        p.chave = chave;
        if (item > 0)
            p.linha = item;
        p.divisor = 1;
        p.idioma = idioma;
        p.hoje = QDate(2024, 3, 7);
        auto g = std::make_unique<PaginasGravadas>(1);
        const int paginas = desenhaPropostaFax(*g, d(), p);
        if (item > 0) {
            EXPECT_EQ(paginas, 1) << item;
        }
        return g;
    }

    // The full data sheet of the family of the line of an editor.
    relatorio::Pagina folhaDeDados(char letra, quint8 idioma) const
    {
        const AmbienteFolhas a = ambienteFolhas(d(), contextoDaProposta(d(), chave, idioma, 1));
        const std::vector<int> linhas{linha(letra).linha};
        relatorio::Relatorio r = letra == 'H'   ? folhaHorizontal(a, linhas)
                                 : letra == 'S' ? folhaSubmersa(a, linhas)
                                                : folhaSubmersivel(a, linhas);
        const relatorio::Documento doc = relatorio::monta(r, a.opcoes());
        EXPECT_FALSE(doc.vazio()) << letra;
        return doc.vazio() ? relatorio::Pagina{} : doc.paginas.front();
    }

    ChaveProposta chave;
    std::vector<teste::LinhaManualDeTeste> linhas;
    std::shared_ptr<const Dicionario> dic;
};

// The texts drawn at (x, y) of a recorded page, joined with "|" (an overprint shows).
QString em(const PaginasGravadas& g, int x, int y)
{
    QStringList t;
    for (const auto& c : g.pagina(0).comandos())
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y && !c.texto.isEmpty())
            t << c.texto;
    return t.join(QLatin1Char('|'));
}

// The texts drawn at (x, y) of every recorded page, page by page.
std::vector<QString> emCadaPagina(const PaginasGravadas& g, int x, int y)
{
    std::vector<QString> r;
    for (int i = 0; i < g.paginas(); ++i) {
        QStringList t;
        for (const auto& c : g.pagina(i).comandos())
            if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == x && c.oy1 == y && !c.texto.isEmpty())
                t << c.texto;
        r.push_back(t.join(QLatin1Char('|')));
    }
    return r;
}

// The value of the operating row captioned `legenda` (translated) of a recorded page: the first
// text after its ":" on the caption's row; nothing when the page has no such row.
QString aoLado(const PaginasGravadas& g, const QString& legenda)
{
    const auto& comandos = g.pagina(0).comandos();
    for (const auto& c : comandos)
        if (c.tipo == curvas::CanvasGravador::Tipo::Texto && c.ox1 == 250 && c.texto == legenda) {
            const curvas::CanvasGravador::Comando* valor = nullptr;
            for (const auto& v : comandos)
                if (v.tipo == curvas::CanvasGravador::Tipo::Texto && v.oy1 == c.oy1 && v.ox1 >= 1130 &&
                    v.texto != QLatin1String(":") && (!valor || v.ox1 < valor->ox1))
                    valor = &v;
            return valor ? valor->texto : QString();
        }
    return {};
}

QString legenda(const PaginasGravadas& g, int y)
{
    return em(g, 250, y);
}

QString valor(const PaginasGravadas& g, int y)
{
    return em(g, 1130, y);
}

// The horizontal sheet prints the two design diameters in the order they were typed, as the
// submersible sheet does.
TEST_P(LinhasManuaisImpressas, DiametrosDoRotorNaOrdemDigitada)
{
    if (!bancoDisponivel())
        return;
    for (const quint8 idioma : kIdiomas) {
        const relatorio::Pagina p = folha('H', idioma);
        EXPECT_EQ(p.texto("qrlRotor_Proj"), QStringLiteral("209/219")) << int(idioma);
        EXPECT_EQ(p.texto("uniRotor_Proj"), QStringLiteral("mm"));
    }
}

// The solids size and the submergence are the catalogue's millimetres: "mm" whatever the unit
// standard's length unit ("m" here).
TEST_P(LinhasManuaisImpressas, MilimetrosDoCatalogoEmMilimetros)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(db::scalar(d(), "SELECT L_ORIGEM FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'SI'").toString(), "m");
    for (const quint8 idioma : kIdiomas)
        for (const char letra : {'B', 'D', 'E'}) {
            SCOPED_TRACE(std::string(1, letra) + " " + std::to_string(idioma));
            const relatorio::Pagina p = folha(letra, idioma);
            EXPECT_EQ(p.texto("lblSolido_Suspensao"), tr("Diâm. Máximo Sólidos", idioma));
            EXPECT_FALSE(p.texto("qrlSolido_Suspensao").isEmpty());
            EXPECT_EQ(p.texto("uniSolido_Suspensao"), QStringLiteral("mm"));
            if (letra == 'E')
                continue;
            EXPECT_EQ(p.texto("lblSubmergencia_Min"), tr("Submergência Mínima", idioma));
            EXPECT_EQ(p.texto("uniSubmergencia_Min"), QStringLiteral("mm"));
        }
    EXPECT_EQ(folha('B', Portugues).texto("qrlSolido_Suspensao"), QStringLiteral("45"));
}

// Every family's save writes the one density column the documents read, and the simplified
// proposal prints it on every family's page.
TEST_P(LinhasManuaisImpressas, DensidadeDeTodaFamilia)
{
    if (!bancoDisponivel())
        return;
    for (const teste::LinhaManualDeTeste& l : linhas) {
        const auto r = db::first(d(),
                                 "SELECT DENSIDADE, PESO_ESPECIFICO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                 "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                 {chave.numero, chave.versao, l.linha});
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->value(0).toDouble(), 1.05) << l.modelo.toStdString();
        EXPECT_DOUBLE_EQ(r->value(1).toDouble(), 1.05) << l.modelo.toStdString();
    }
    for (const quint8 idioma : kIdiomas)
        for (const char letra : {'H', 'B', 'D', 'E', 'S'}) {
            SCOPED_TRACE(std::string(1, letra) + " " + std::to_string(idioma));
            const auto g = fax(letra, idioma);
            EXPECT_EQ(legenda(*g, 2050), tr("Densidade", idioma));
            // One figure on every page: the one-page sheet prints the one the simplified page does.
            const QString figura = idioma == Ingles ? QStringLiteral("1.05") : QStringLiteral("1,05");
            EXPECT_EQ(valor(*g, 2050), figura);
            const relatorio::Pagina p = folha(letra, idioma);
            if (p.procura("qrlPeso_Especifico")) {
                EXPECT_EQ(p.texto("qrlPeso_Especifico"), figura);
            }
        }
}

// A submersible set's page names each nozzle by its own place; a drainage set prints its only
// discharge nozzle.
TEST_P(LinhasManuaisImpressas, BocaisDaSubmersivelEDaDrenagem)
{
    if (!bancoDisponivel())
        return;
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const auto b = fax('B', idioma);
        EXPECT_EQ(legenda(*b, 2900), tr("Diam. Rec.(Curva)", idioma));
        EXPECT_EQ(valor(*b, 2900), QStringLiteral("80"));
        EXPECT_EQ(valor(*b, 3100), QStringLiteral("PN10"));
        EXPECT_EQ(valor(*b, 3200), QStringLiteral("DIN"));
        EXPECT_EQ(legenda(*b, 3300), tr("Diam. Rec.(Bomba)", idioma));
        EXPECT_EQ(valor(*b, 3300), QStringLiteral("100"));
        EXPECT_EQ(valor(*b, 3400), tr("VERTICAL", idioma));
        EXPECT_EQ(valor(*b, 3500), QStringLiteral("150#"));
        EXPECT_EQ(valor(*b, 3600), QStringLiteral("ANSI B16.5"));

        const auto dr = fax('D', idioma);
        EXPECT_EQ(legenda(*dr, 2900), tr("Diam. Recalque", idioma));
        EXPECT_EQ(valor(*dr, 2900), QStringLiteral("65"));
        EXPECT_EQ(legenda(*dr, 3000), tr("Posição", idioma));
        EXPECT_EQ(valor(*dr, 3000), tr("VERTICAL", idioma));
        EXPECT_EQ(valor(*dr, 3100), QStringLiteral("125#"));
        EXPECT_EQ(valor(*dr, 3200), QStringLiteral("ANSI B16.1"));
        EXPECT_EQ(legenda(*dr, 3300), QString());
    }
}

// An engine-driven set prints its engine on its simplified-proposal page, whichever the letter its
// series has in the catalogue ("H" or the engine-driven "E"): maker and model, its power in the unit
// it was typed in, its speed and fuel, as its one-page sheet prints them; nothing of an electric
// motor, and no rows the engine-driven editor does not keep.
TEST_P(LinhasManuaisImpressas, MotorACombustao)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(db::scalar(d(), "SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = 'OXRADIESEL'").toString(), "E");
    for (const char* modelo : {"OXRAPOLDEN", "OXRADIESEL"})
        for (const quint8 idioma : kIdiomas) {
            SCOPED_TRACE(std::string(modelo) + " " + std::to_string(idioma));
            const int item = linhaDoModelo(modelo).linha;
            const auto g = faxDoItem(item, idioma);
            EXPECT_EQ(em(*g, 250, 1150), tr("Dados Operacionais:", idioma));
            EXPECT_EQ(legenda(*g, 4300), tr("Motor", idioma));
            EXPECT_EQ(valor(*g, 4300), QStringLiteral("MWM D229-4"));
            const QString potencia = idioma == Ingles ? QStringLiteral("27.5") : QStringLiteral("27,5");
            EXPECT_EQ(em(*g, 350, 4400), potencia + QStringLiteral(" cv / 1800 rpm / ") + tr("DIESEL", idioma));
            const std::vector<QString> textos = g->pagina(0).textos();
            for (const char* eletrico : {"Trifásico", "Monofásico"})
                EXPECT_EQ(std::count(textos.begin(), textos.end(), tr(eletrico, idioma)), 0) << eletrico;
            for (const char* sem : {"NPSH (Requerido)", "Rendimento", "Diam.Rotor Projeto", "Potência Consumida", "Base"})
                EXPECT_EQ(std::count(textos.begin(), textos.end(), tr(sem, idioma)), 0) << sem;
            // The same engine on the line's one-page sheet.
            const relatorio::Pagina f = folhaDoItem(item, idioma);
            EXPECT_EQ(f.texto("qrlMotorFabricante"), QStringLiteral("MWM"));
            EXPECT_EQ(f.texto("qrlMotorModelo"), QStringLiteral("D229-4"));
            EXPECT_EQ(f.texto("qrlMotorPotencia"), potencia);
        }
}

// The operating temperature prints as the line stores it on every page of the offer: 72,5 typed
// on each editor prints 72,5 (72.5 in English) on the simplified proposal, the one-page sheet and
// the full data sheet, never rounded to whole degrees.
TEST_P(LinhasManuaisImpressas, TemperaturaComoGuardadaEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    for (const quint8 idioma : kIdiomas) {
        const QString esperada = idioma == Ingles ? QStringLiteral("72.5") : QStringLiteral("72,5");
        for (const teste::LinhaManualDeTeste& l : linhas) {
            SCOPED_TRACE(l.modelo.toStdString() + " " + std::to_string(idioma));
            EXPECT_EQ(aoLado(*faxDoItem(l.linha, idioma), tr("Temperatura", idioma)), esperada);
            EXPECT_EQ(folhaDoItem(l.linha, idioma).texto("qrlTemperatura_Operacao"), esperada);
        }
        EXPECT_EQ(folhaDeDados('H', idioma).texto("valTemperatura"), esperada);
        EXPECT_EQ(folhaDeDados('B', idioma).texto("valTemperatura"), esperada);
        EXPECT_EQ(folhaDeDados('S', idioma).texto("vTemperatura"), esperada);
    }
}

// The absorbed power prints to the hundredth on every page that prints it: 20,55 as 20,55 and 6,5
// as 6,50 on the simplified proposal, the one-page sheet and the full data sheet.
TEST_P(LinhasManuaisImpressas, PotenciaAbsorvidaComUmaPrecisaoEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    const struct {
        char letra;
        const char* fax;   // the simplified proposal's caption (none: the page prints no such row)
        const char* dados; // the item of the full data sheet (none: blank for the model)
        const char* valor;
    } casos[] = {
        {'H', "Potência Consumida", "valPotenciaConsumida", "20,55"},
        {'B', "Pot.Consumida", "valPotConsumida", "6,50"},
        // The compact submersa prints it on its one-page sheet only.
        {'S', nullptr, nullptr, "3,25"},
    };
    for (const quint8 idioma : kIdiomas)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(1, c.letra) + " " + std::to_string(idioma));
            QString esperada = QString::fromLatin1(c.valor);
            if (idioma == Ingles)
                esperada.replace(QLatin1Char(','), QLatin1Char('.'));
            if (c.fax) {
                EXPECT_EQ(aoLado(*fax(c.letra, idioma), tr(c.fax, idioma)), esperada);
            }
            EXPECT_EQ(folha(c.letra, idioma).texto("qrlPotencia_Absorvida_Nominal"), esperada);
            if (c.dados) {
                EXPECT_EQ(folhaDeDados(c.letra, idioma).texto(QLatin1String(c.dados)), esperada);
            }
        }
}

// Every row the one-page sheet's price holds is named on the sheet, as the simplified proposal
// names it: the submersible set installed fixed names its outlet bend and guide cables, in every
// language.
TEST_P(LinhasManuaisImpressas, CadaLinhaDoPrecoNomeadaNaFolha)
{
    if (!bancoDisponivel())
        return;
    const struct {
        char letra;
        const char* tipo;
        const char* nome;
    } casos[] = {{'B', "CURVA DE SAIDA", "Curva de Saída"},
                 {'B', "CABOS GUIA", "Cabos Guia"}};
    for (const auto& c : casos) {
        // The row is one the line's price holds.
        const auto r = db::first(d(),
                                 "SELECT QUANTIDADE, VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                 "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                                 {chave.numero, chave.versao, linha(c.letra).linha, QLatin1String(c.tipo)});
        ASSERT_TRUE(r.has_value()) << c.tipo;
        ASSERT_GT(r->value(0).toDouble(), 0.0) << c.tipo;
        ASSERT_FALSE(r->value(1).isNull()) << c.tipo;
        for (const quint8 idioma : kIdiomas) {
            SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(idioma));
            const relatorio::Pagina p = folha(c.letra, idioma);
            const QString nome = tr(c.nome, idioma);
            int achados = 0;
            for (const relatorio::ItemPosto& i : p.itens)
                if (i.nome.startsWith(QLatin1String("qrlAce")) && i.texto.startsWith(nome, Qt::CaseInsensitive))
                    ++achados;
            EXPECT_EQ(achados, 1) << nome.toStdString();
        }
    }
}

// One driver and one sealing read the same on every page: a borehole set whose motor row is gone
// prints its recommended motor on its full data sheet as on its simplified proposal; a horizontal
// set whose sealing row is gone prints the sealing its family row keeps on both.
TEST_P(LinhasManuaisImpressas, UmAcionadorEUmaVedacaoEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    for (const char* tipo : {"MOTOR", "GAXETA", "SELO MECANICO"})
        db::exec(d(),
                 "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA IN "
                 "(?, ?) AND ACESSORIO_PARA_BOMBA = ?",
                 {chave.numero, chave.versao, linha('S').linha, linha('H').linha, QLatin1String(tipo)});
    const QString vedacaoGuardada =
        db::scalar(d(), "SELECT VEDACAO_GAXETA_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                        "LINHA_PROPOSTA = ?",
                   {chave.numero, chave.versao, linha('H').linha})
            .toString();
    ASSERT_TRUE(vedacaoGuardada == QLatin1String("G") || vedacaoGuardada == QLatin1String("M"));
    const char* vedacao = vedacaoGuardada == QLatin1String("G") ? "Gaxeta" : "Selo Mecânico";
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        EXPECT_EQ(valor(*fax('S', idioma), 3700), QStringLiteral("4 cv"));
        EXPECT_EQ(folhaDeDados('S', idioma).texto("vPotenciaMotor"), QStringLiteral("4"));
        EXPECT_EQ(folhaDeDados('S', idioma).texto("uPotenciaMotor"), QStringLiteral("cv"));
        EXPECT_EQ(valor(*fax('H', idioma), 4500), tr(vedacao, idioma));
        EXPECT_EQ(folhaDeDados('H', idioma).texto("valVedacao"), tr(vedacao, idioma).toUpper());
    }
}

// A compact submersa set typed by hand prints the voltage and power typed for it, and every
// material value under its caption.
TEST_P(LinhasManuaisImpressas, SubmersaCompactaMotorEMateriais)
{
    if (!bancoDisponivel())
        return;
    ASSERT_EQ(linha('S').modelo, QStringLiteral("TORVEGOLT SUBMERSA"));
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const auto g = fax('S', idioma);
        EXPECT_EQ(legenda(*g, 3400), tr("Tensão Operação", idioma));
        EXPECT_EQ(valor(*g, 3400), QStringLiteral("380"));
        EXPECT_EQ(legenda(*g, 3700), tr("Potência", idioma));
        EXPECT_EQ(valor(*g, 3700), QStringLiteral("4 cv"));
        const struct {
            int y;
            const char *legenda, *valor;
        } materiais[] = {{4800, "Carcaça", "AISI 304"},
                         {4900, "Rotor", "NORYL"},
                         {5000, "Eixo", "AISI 420"},
                         {5100, "Luva Protetora Eixo", "BORRACHA"},
                         {5200, "Difusor", "POLICARBONATO"}};
        for (const auto& m : materiais) {
            EXPECT_EQ(legenda(*g, m.y), tr(m.legenda, idioma)) << m.y;
            EXPECT_EQ(valor(*g, m.y), tr(m.valor, idioma)) << m.y;
        }
    }
}

// A figure printed on more than one page of the offer is the one the line stores, in the order it
// was typed: the simplified proposal, the one-page sheet and the full data sheet print the same
// design diameters ("first/second" as typed) and the same solids size (the line's, not the
// catalogue's width).
TEST_P(LinhasManuaisImpressas, UmValorEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    const QString larguraCatalogo =
        db::scalar(d(), "SELECT LARGURA_SOLIDOS FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?",
                   {linha('B').modelo, db::scalar(d(), "SELECT TAMANHO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                       "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                                  {chave.numero, chave.versao, linha('B').linha})})
            .toString();
    ASSERT_NE(larguraCatalogo, QStringLiteral("45")); // the typed size differs from the catalogue's
    const struct {
        char letra;
        int yFax;             // the row of the simplified proposal
        const char* folha;    // the item of the one-page sheet
        const char* dados;    // the item of the full data sheet
        const char* esperado; // as typed
    } casos[] = {
        {'H', 1750, "qrlRotor_Proj", "valDiametroProj", "209/219"},
        {'B', 1750, "qrlRotor_Proj", "ROTOR_PROJETO_SUBVEL", "160/172"},
        {'B', 4100, "qrlSolido_Suspensao", "valDiamSolidos", "45"},
        {'S', 1750, "qrlRotor_Proj", "vDiamRotores", "98"},
    };
    for (const quint8 idioma : kIdiomas)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(1, c.letra) + " " + std::to_string(c.yFax) + " " + std::to_string(idioma));
            const QString esperado = QString::fromUtf8(c.esperado);
            EXPECT_EQ(valor(*fax(c.letra, idioma), c.yFax), esperado);
            EXPECT_EQ(folha(c.letra, idioma).texto(QLatin1String(c.folha)), esperado);
            EXPECT_EQ(folhaDeDados(c.letra, idioma).texto(QLatin1String(c.dados)), esperado);
        }
}

// The installation chosen on the submersible editor ("Tipo Instalação") is the line's: the editor
// stores it and shows it in the mounting field, and the simplified proposal ("Construção"), the
// one-page sheet ("Tipo de Instalação") and the full data sheet print it, never the catalogue's
// mounting of the size, in the three languages.
TEST_P(LinhasManuaisImpressas, InstalacaoEscolhidaEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    const manual::Familia& f = manual::familiaB();
    manual::CabecalhoLinha c;
    c.numero = chave.numero;
    c.versao = chave.versao;
    c.linha = linha('B').linha;
    manual::aplicaItem(c, manual::leItem(d(), c.numero, c.versao, c.linha));
    c.padraoUnitario = QStringLiteral("SI");
    manual::completaLetras(d(), c);
    ASSERT_EQ(c.letraEditor, QLatin1Char('B'));
    const QString catalogo =
        db::scalar(d(), "SELECT CARCACA_MONTAGEM FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?", {c.modelo, c.tamanho})
            .toString();
    // The installation other than the catalogue's mounting.
    const bool fixa = !catalogo.startsWith(QStringLiteral("FIX"));
    const QString escolhida = fixa ? QStringLiteral("FIXA") : QStringLiteral("MÓVEL");
    manual::EstadoLinha e = manual::abreLinha(d(), f, c);
    e.escolhas[QStringLiteral("rgTipoKit")] = fixa ? 0 : 1;
    f.reage(d(), e, QStringLiteral("rgTipoKit"));
    EXPECT_EQ(e.texto(QStringLiteral("eCarcaca_Montagem")), escolhida);
    f.grava(d(), teste::kAdministrador, e);
    EXPECT_EQ(db::scalar(d(), "SELECT CARCACA_MONTAGEM_SUBVEL FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                              "AND LINHA_PROPOSTA = ?",
                         {c.numero, c.versao, c.linha})
                  .toString(),
              escolhida);
    EXPECT_EQ(f.carrega(d(), c).texto(QStringLiteral("eCarcaca_Montagem")), escolhida);
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const QString impressa = dic->traduz(escolhida, idioma);
        ASSERT_NE(impressa, dic->traduz(catalogo, idioma));
        const auto g = fax('B', idioma);
        EXPECT_EQ(legenda(*g, 3700), tr("Construção", idioma));
        EXPECT_EQ(valor(*g, 3700), impressa);
        EXPECT_EQ(folha('B', idioma).texto(QStringLiteral("qrlInstalacao")), impressa);
        EXPECT_EQ(folhaDeDados('B', idioma).texto(QStringLiteral("CARCACA_MONTAGEM")), impressa);
    }
}

// A base in the scope without its type (the horizontal editor's "Base" ticked, its "Tipo" left
// empty) is in the set's price: every page that prints the line's base says it is included, never
// "not included" or "not supplied": the simplified proposal, the one-page sheet and the full data
// sheet, in every language.
TEST_P(LinhasManuaisImpressas, BaseSemTipoIncluidaEmTodaPagina)
{
    if (!bancoDisponivel())
        return;
    const std::optional<QSqlRecord> base =
        db::first(d(), "SELECT CA1, VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                       "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BASE'",
                  {chave.numero, chave.versao, linha('H').linha});
    ASSERT_TRUE(base.has_value());
    ASSERT_TRUE(base->value(0).toString().isEmpty());
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const QString incluso = tr("Incluso", idioma);
        const auto g = fax('H', idioma);
        EXPECT_EQ(aoLado(*g, tr("Base", idioma)), incluso);
        const QStringList folhaTextos = folha('H', idioma).textos();
        EXPECT_TRUE(folhaTextos.contains(tr("Base", idioma) + QStringLiteral(": ") + incluso))
            << folhaTextos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(folhaDeDados('H', idioma).texto(QStringLiteral("valBase")), incluso);
    }
}

// Every page that prints a line's driver prints its power in the unit it was typed in: the
// proposal's power unit (here "kW"), never a fixed "HP" or none.
TEST_P(LinhasManuaisImpressas, PotenciaDoAcionadorNaUnidadeDigitada)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE PROPOSTA SET NOME_PADRAO_UNITARIO = 'SI l/s' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
             {chave.numero, chave.versao});
    const QString kw = QStringLiteral("kW");
    ASSERT_EQ(db::scalar(d(), "SELECT P_ORIGEM FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = 'SI l/s'").toString(), kw);
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const QString virgula = idioma == Ingles ? QStringLiteral(".") : QStringLiteral(",");
        // The simplified proposal: the details line of a horizontal and an engine-driven set, the
        // motor row of a submersible, drainage and compact submersa set.
        EXPECT_TRUE(em(*fax('H', idioma), 350, 4400).startsWith(QStringLiteral("30 kW / "))) << em(*fax('H', idioma), 350, 4400).toStdString();
        EXPECT_TRUE(em(*fax('E', idioma), 350, 4400).startsWith(QStringLiteral("27") + virgula + QStringLiteral("5 kW / ")));
        for (const char letra : {'B', 'D'}) {
            const auto g = fax(letra, idioma);
            EXPECT_EQ(em(*g, 250, 2550), tr("Potência do Motor", idioma)) << letra;
            EXPECT_EQ(em(*g, 1550, 2550), kw) << letra;
        }
        EXPECT_EQ(valor(*fax('S', idioma), 3700), QStringLiteral("4 kW"));
        // The one-page sheets.
        for (const char letra : {'B', 'D', 'E'}) {
            const relatorio::Pagina p = folha(letra, idioma);
            EXPECT_FALSE(p.texto("qrlMotorPotencia").isEmpty()) << letra;
            EXPECT_EQ(p.texto("uniMotorPotencia"), kw) << letra;
        }
        EXPECT_EQ(folha('B', idioma).texto("qrlMotorPotencia"), QStringLiteral("7") + virgula + QStringLiteral("5"));
        // The full data sheets.
        const relatorio::Pagina h = folhaDeDados('H', idioma);
        EXPECT_EQ(h.texto("valPotenciaMotor"), QStringLiteral("30"));
        EXPECT_EQ(h.texto("uniPotenciaMotor"), kw);
        // A motor stored without its make prints no empty place before its power.
        EXPECT_TRUE(h.texto("valMotor").startsWith(QStringLiteral("30 kW / "))) << h.texto("valMotor").toStdString();
        const relatorio::Pagina b = folhaDeDados('B', idioma);
        EXPECT_EQ(b.texto("uniPotNominal"), kw);
        EXPECT_EQ(b.texto("uniMotorRecomendado"), kw);
        EXPECT_EQ(folhaDeDados('S', idioma).texto("uPotenciaMotor"), kw);
        EXPECT_EQ(folhaDeDados('S', idioma).texto("vPotenciaMotor"), QStringLiteral("4"));
    }
}

// A valve line (a family without a page of its own) is counted in the proposal's total, so the
// simplified proposal gives it a page: its model, the operating data it holds and its price. And
// every line the total holds is named: on a page of its own, or (a spare-parts line) with its
// price on the page of the pump line that names it.
TEST_P(LinhasManuaisImpressas, TodaLinhaDoTotalNomeadaComSeuPreco)
{
    if (!bancoDisponivel())
        return;
    // Three valves of 5 130 each, as a priced line keeps them.
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET QTD_BOMBAS = 3, VALOR_UNIT_LIN_PROPOSTA = 5130 WHERE NUM_PROPOSTA = ? AND "
                  "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
             {chave.numero, chave.versao, linha('F').linha});
    const auto valvula = db::first(d(),
                                   "SELECT MODELO, TAMANHO, QTD_BOMBAS, VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA "
                                   "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                   {chave.numero, chave.versao, linha('F').linha});
    ASSERT_TRUE(valvula.has_value());
    ASSERT_GT(valvula->value(3).toDouble(), 0.0);
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const auto g = fax('F', idioma);
        EXPECT_EQ(em(*g, 600, 700), QString::number(linha('F').linha));
        EXPECT_EQ(em(*g, 2650, 700), QStringLiteral("3"));
        EXPECT_EQ(em(*g, 2000, 925), valvula->value(0).toString() + QLatin1Char(' ') + valvula->value(1).toString());
        // The operating rows it holds, one under the other, each with its value: the density typed.
        QStringList operacionais;
        for (int y = 1350; !legenda(*g, y).isEmpty(); y += 100) {
            EXPECT_FALSE(valor(*g, y).isEmpty()) << y;
            operacionais << legenda(*g, y) + QLatin1Char('=') + valor(*g, y);
        }
        EXPECT_TRUE(operacionais.contains(tr("Densidade", idioma) + QLatin1Char('=') +
                                          (idioma == Ingles ? QStringLiteral("1.05") : QStringLiteral("1,05"))))
            << operacionais.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(em(*g, 250, 1150), tr("Dados Operacionais:", idioma));
        // A valve is no pump set: its model is captioned as a model.
        EXPECT_EQ(em(*g, 250, 925), tr("Modelo:", idioma));
        // No construction or material data of another family.
        EXPECT_EQ(em(*g, 250, 2750), QString());
        EXPECT_EQ(em(*g, 250, 4650), QString());
        // Its price, as the foot prints one unit's price of a line that is no pump set.
        const Formato f = Formato::doIdioma(idioma, db::scalar(d(), "SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                                                    "AND VERSAO_PROPOSTA = ?",
                                                               {chave.numero, chave.versao})
                                                        .toString());
        const std::vector<QString> textos = g->pagina(0).textos();
        for (const QString& t : {tr("Preço Unitário", idioma), f.dinheiro(valvula->value(3))})
            EXPECT_EQ(std::count(textos.begin(), textos.end(), t), 1) << t.toStdString();
    }

    // The whole proposal: every line of the version is named.
    const auto todas = fax('H', Portugues, true);
    std::set<int> nomeadas;
    const std::vector<QString> itens = emCadaPagina(*todas, 600, 700);
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const std::vector<QString> textos = todas->pagina(int(i)).textos();
        const int item = itens[i].section(QLatin1Char(' '), 0, 0).toInt();
        nomeadas.insert(item);
        const auto r = db::first(d(),
                                 "SELECT LINHA_VINCULO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                 "AND LINHA_PROPOSTA = ?",
                                 {chave.numero, chave.versao, item});
        if (r && std::count(textos.begin(), textos.end(), QStringLiteral("Preço de Sobressalentes")) > 0)
            nomeadas.insert(r->value(0).toString().toInt());
    }
    std::set<int> doTotal;
    QSqlQuery q = db::exec(d(), "SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                           {chave.numero, chave.versao});
    while (q.next())
        doTotal.insert(q.value(0).toInt());
    EXPECT_EQ(nomeadas, doTotal);
}

// What the user picks from an editor's own lists (a guard's material, a valve's actuator, its box's
// components, its body type) prints in the page's language on the one-page sheet, as every list
// any form offers has its dictionary rows (escopo::listasOferecidas).
TEST_P(LinhasManuaisImpressas, ItensDasListasDosEditoresNaLinguaDaPagina)
{
    if (!bancoDisponivel())
        return;
    const auto linhaDe = [&](char letra) { return QVariantList{chave.numero, chave.versao, linha(letra).linha}; };
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA4 = 'LATÃO' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                  "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'LUVA ELASTICA'",
             linhaDe('H'));
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA1 = 'ALAVANCA MANUAL', CA2 = 'FOFO NODULAR' WHERE NUM_PROPOSTA = ? "
                  "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'ATUADOR'",
             linhaDe('F'));
    db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET CA1 = 'POSICIONADOR', CA2 = 'SOLENÓIDES', CA3 = 'DETEC. POSIÇÃO/PROX', "
                  "CA4 = 'DETEC. POSIÇÃO ELÉT.' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND "
                  "ACESSORIO_PARA_BOMBA = 'CAIXA'",
             linhaDe('F'));
    db::exec(d(), "UPDATE HORIZONTAL SET GAXETA_MAT_HOR = 'SECÇÃO U' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                  "LINHA_PROPOSTA = ?",
             linhaDe('F'));
    for (const quint8 idioma : kIdiomas) {
        SCOPED_TRACE(int(idioma));
        const QStringList h = folha('H', idioma).textos();
        EXPECT_TRUE(h.contains(tr("Protetor", idioma) + QStringLiteral(": ") + tr("LATÃO", idioma))) << h.join('|').toStdString();
        const QStringList f = folha('F', idioma).textos();
        EXPECT_TRUE(f.contains(tr("Atuador", idioma) + QLatin1Char(' ') + tr("ALAVANCA MANUAL", idioma) + QLatin1Char(' ') +
                               tr("FOFO NODULAR", idioma)))
            << f.join('|').toStdString();
        EXPECT_TRUE(f.contains(tr("Caixa Belsivan", idioma) + QLatin1Char(' ') + tr("POSICIONADOR", idioma) +
                               QStringLiteral(" / ") + tr("SOLENÓIDES", idioma)))
            << f.join('|').toStdString();
        EXPECT_TRUE(f.contains(tr("SECÇÃO U", idioma))) << f.join('|').toStdString();
        if (idioma == Portugues)
            continue;
        // Nothing of those lists prints in Portuguese (but what reads alike).
        for (const char* pt : {"LATÃO", "ALAVANCA MANUAL", "FOFO NODULAR", "POSICIONADOR", "SOLENÓIDES", "SECÇÃO U",
                               "DETEC. POSIÇÃO/PROX", "DETEC. POSIÇÃO ELÉT."})
            if (tr(pt, idioma) != QString::fromUtf8(pt)) {
                EXPECT_FALSE((h + f).join('|').contains(QString::fromUtf8(pt))) << pt;
            }
    }
}

// Every caption of the one-page sheets keeps to the room before its value, in every language: a
// longer translation ("Boquilla Descarga Curva") is set smaller instead of running into it.
TEST_P(LinhasManuaisImpressas, LegendasCabemAntesDosValores)
{
    if (!bancoDisponivel())
        return;
    for (const quint8 idioma : kIdiomas)
        for (const QChar letra : teste::kEditoresComFolha) {
            SCOPED_TRACE(std::string(1, char(letra.unicode())) + " " + std::to_string(idioma));
            const QStringList faltas = teste::textosQueInvadem(folha(char(letra.unicode()), idioma));
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QStringLiteral("; ")).toStdString();
        }
}

// A drainage set prints on the submersible page whichever letter its series has in the catalogue
// ("B" for one, "H" for the other), and its foot prices the rows the line holds under that letter:
// the tests split off the set price when they are printed apart, alike for both series.
TEST_P(LinhasManuaisImpressas, DrenagemDeCadaSerieSeparaOsTestes)
{
    if (!bancoDisponivel())
        return;
    db::exec(d(), "UPDATE MODELO_BOMBAS SET SELECAO_SIMPLIFICADA = 'S' WHERE MODELO = 'ZOQ FENDRIX'");
    const auto novas = teste::gravaLinhasDosEditores(d(), chave, teste::digitaForaDoCatalogo,
                                                     {{QLatin1Char('D'), QStringLiteral("ZOQ FENDRIX")}});
    ASSERT_EQ(db::scalar(d(), "SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = 'ZOQ FENDRIX'").toString(), "H");
    std::vector<QStringList> precosImpressos;
    for (const int item : {linha('D').linha, novas.front().linha}) {
        SCOPED_TRACE(item);
        // The tests priced 100 within a set price of 1 000.
        db::exec(d(), "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 100, QUANTIDADE = 1 WHERE NUM_PROPOSTA = ? AND "
                      "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'TESTES E ENSAIOS'",
                 {chave.numero, chave.versao, item});
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET VALOR_UNIT_LIN_PROPOSTA = 1000, VALOR_UNITARIO = 1000 WHERE "
                      "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                 {chave.numero, chave.versao, item});
        PedidoFax p;
        p.chave = chave;
        p.linha = item;
        p.divisor = 1;
        p.idioma = Portugues;
        p.hoje = QDate(2024, 3, 7);
        p.precoTestes = true;
        PaginasGravadas g(1);
        ASSERT_EQ(desenhaPropostaFax(g, d(), p), 1);
        const std::vector<QString> textos = g.pagina(0).textos();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), QStringLiteral("Preço dos Testes (total do item)")), 1);
        EXPECT_EQ(std::count(textos.begin(), textos.end(), QStringLiteral("R$ 1.000,00")), 0);
        QStringList precos;
        for (const QString& t : textos)
            if (t.startsWith(QStringLiteral("R$ ")))
                precos << t;
        precosImpressos.push_back(precos);
    }
    EXPECT_EQ(precosImpressos.front(), precosImpressos.back());
}

INSTANTIATE_TEST_SUITE_P(Bancos, LinhasManuaisImpressas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
