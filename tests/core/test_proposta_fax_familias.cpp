// The submersible, submersa and slurry pages of the simplified proposal: the model line's suffix,
// every row of each family's body on a recorded page (positions undivided and divided), the model
// tests, the rotation, the coupling and driver rows of the slurry page, the power unit of the
// English choice, and a line without its family row; on SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FaxComum.h"
#include "support/BancoTeste.h"
#include "support/DadosFolhas.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vortiga;
using namespace vortiga::documentos;
using teste::BancoTeste;
using Gravador = curvas::CanvasGravador;

namespace {

// The one proposal of this fixture. SetUp stores it, the insert helpers hang their rows on it with
// version '0', and desenha() reads it back.
const QString kNumero = QStringLiteral("FAXF01");
// Name of the unit standard. SetUp puts it on the proposal and also stores the row of that name,
// which desenha() reads; the expected units "m3/h", "mca" and "CV" come from there.
const QString kPadrao = QStringLiteral("FAXF UN");

// X of the column scheme.
constexpr int kLegenda = 250;
constexpr int kValor = 1130;
// These positions are undivided and serve for divided pages too, since lookups go by the position
// the page gave. PosicoesDivididas compares the device position with kUnidade / divisor.
constexpr int kUnidade = 1550;

// What the body of a line drew.
struct Desenho {
    // The recording lives inside the result, so the pointers that comando() returns stay good for
    // as long as the Desenho does.
    Gravador tela;
    // What the family's body function hands back apart from its drawing: the family letter, the
    // two diameters as whole numbers and a list of five material texts.
    fax::CorpoFax corpo;
    QString sufixo;

    // The non-empty text drawn at (x, y) as the page gave it (undivided); "" when none. Several
    // texts at one place are joined with "|", so an overprint shows.
    QString em(int x, int y) const
    {
        QStringList t;
        // Skipping empty texts makes a blank value and an absent one both read as "". An expected
        // "" in the tables below therefore means that nothing visible stands there.
        for (const auto& c : tela.comandos())
            if (c.tipo == Gravador::Tipo::Texto && c.ox1 == x && c.oy1 == y && !c.texto.isEmpty())
                t << c.texto;
        return t.join(QLatin1Char('|'));
    }
    // Uses the same match as em(), for checks on the font or the device position. It returns the
    // first hit or nullptr, so callers assert the pointer, or know from em() that a text exists,
    // before they use it.
    const Gravador::Comando* comando(int x, int y) const
    {
        for (const auto& c : tela.comandos())
            if (c.tipo == Gravador::Tipo::Texto && c.ox1 == x && c.oy1 == y && !c.texto.isEmpty())
                return &c;
        return nullptr;
    }
    QString valor(int y) const { return em(kValor, y); }
    QString legenda(int y) const { return em(kLegenda, y); }
    QString unidade(int y) const { return em(kUnidade, y); }
};

fax::PaginaFax pagina(Gravador& g, const QSqlDatabase& d, const PedidoFax& pedido, int linha)
{
    // The values are given by position, so this line has to follow the order of the members of
    // PaginaFax. The line record starts empty and the three optional rows unset; desenha() fills
    // them before it draws.
    return fax::PaginaFax{g, d, pedido, linha, QSqlRecord(), std::nullopt, std::nullopt, std::nullopt, Formato(), {}, {}};
}

// Draws family bodies directly through the fax:: functions, without the page frame. A test inserts
// a line and, as needed, its family row, catalogue row and accessories, calls desenha() and
// compares cells by column and y. When SetUp returns early, d is still a default connection, which
// is not open; the tests rely on that and leave at once if d.isOpen() is false.
class FaxFamilias : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    // A second handle to the connection that banco opens. Being declared after banco it is
    // destroyed before it, so this handle is gone by the time banco is torn down.
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        teste::PropostaDeTeste pr;
        pr.numero = kNumero;
        pr.padrao = kPadrao;
        pr.insere(d);
        // The standard spells its power unit "CV", in capitals, while a driver's own power prints
        // with "cv". The spelling in a cell thus shows where its unit came from.
        db::exec(d,
                 "INSERT INTO PADROES_UNITARIOS (NOME_PADRAO_UNITARIO, Q_ORIGEM, H_ORIGEM, PR_ORIGEM, P_ORIGEM) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {kPadrao, QStringLiteral("m3/h"), QStringLiteral("mca"), QStringLiteral("bar"), QStringLiteral("CV")});
    }

    // A line with the operating values every family prints.
    void insereLinha(int linha, const QString& familia, const QString& modelo, const QString& tamanho,
                     const QVariant& sentido = QStringLiteral("H"))
    {
        // Several values carry more digits than the page prints, so rounding and padding show:
        // 71.456 comes out as "71,46", 15.234 as "15,23" and 120.5 as " 120,50". `sentido` is a
        // QVariant so that a test can store a null rotation.
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, TAMANHO, QTD_BOMBAS, VAZAO_NOMINAL, ALTURA_MANOMETRICA_TOTAL, NPSH_REQUERIDO, RENDIMENTO_NOMINAL, "
                 "POTENCIA_ABSORVIDA_NOMINAL, MOTOR_RECOMENDADO, LIQUIDO_BOMBEAR, TEMPERATURA_OPERACAO, DENSIDADE, "
                 "ROTACAO_NOMINAL, VISCOSIDADE, VISCOSIDADE_UNIDADE, SENTIDO_ROTACAO, FREQUENCIA) "
                 "VALUES (?, '0', ?, ?, 'A', ?, ?, 1, 120.5, 32.25, 3.1, 71.456, 15.234, 20, ?, 25.6, 1.05, 1750, 1, 'cSt', ?, '60')",
                 {kNumero, linha, familia, modelo, tamanho, QStringLiteral("ÁGUA"), sentido});
    }

    // The catalogue row is keyed by model and size, not by line. desenha() looks it up with the
    // line's own MODELO and TAMANHO, so both texts must match those given to insereLinha or the
    // page has no catalogue data.
    void insereConstrutivos(const QString& modelo, const QString& tamanho)
    {
        db::exec(d,
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, CARCACA_MONTAGEM, MANCAIS_TIPO, MANCAIS_LUBRIFICACAO, "
                 "LARGURA_SOLIDOS, SUBMERGENCIA_MIN, FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_CLASSE_CON, FLANGE_SUCCAO_NORMA_CON, "
                 "FLANGE_DESCARGA_DN2, FLANGE_DESCARGA_CLASSE_CON, FLANGE_DESCARGA_NORMA_CON) "
                 "VALUES (?, ?, 'MOVEL', 'ROLAMENTO', 'GRAXA', 42.5, 600, '150', 'PN10', 'DIN', '100', 'PN16', 'ANSI')",
                 {modelo, tamanho});
    }

    // `ca` maps a number to the column of that number: {6, "MTR-75"} fills CA6. Columns not named
    // are left out of the INSERT.
    void insereAcessorio(int linha, const QString& familia, const QString& tipo, const std::map<int, QString>& ca)
    {
        QString colunas = QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ACESSORIO_PARA_BOMBA");
        QString marcas = QStringLiteral("?, '0', ?, ?, ?");
        QVariantList v{kNumero, linha, familia, tipo};
        // Column names, placeholders and values grow in the same pass and in key order, which
        // keeps the n-th "?" paired with the n-th value. Just the number goes into the SQL text;
        // the contents are bound.
        for (const auto& [i, t] : ca) {
            colunas += QStringLiteral(", CA%1").arg(i);
            marcas += QStringLiteral(", ?");
            v << t;
        }
        db::exec(d, QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (%1) VALUES (%2)").arg(colunas, marcas), v);
    }

    // Asks the dictionary stored in the test database, the one the page gets too, so tests need
    // not repeat translations. Both sides would agree even if a word came back untranslated, which
    // is why some tests also require the result to differ from the Portuguese.
    QString traduz(const QString& t, quint8 idioma) { return Dicionario::le(d)->traduz(t, idioma); }

    // Draws the body of `linha` as the frame does: the page's rows read, the model suffix, then the body.
    std::unique_ptr<Desenho> desenha(int linha, int divisor = 1, quint8 idioma = Portugues, int idiomaFormulario = 0)
    {
        auto r = std::make_unique<Desenho>();
        // The divisor goes to the recorder here and to the request below, from the same argument,
        // before anything is drawn.
        r->tela.defineDivisor(divisor);
        PedidoFax pedido;
        pedido.chave = {kNumero, QStringLiteral("0")};
        pedido.linha = linha;
        pedido.divisor = divisor;
        pedido.idioma = idioma;
        pedido.idiomaFormulario = idiomaFormulario;
        const auto registro = db::first(d,
                                        "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                        "LINHA_PROPOSTA = ?",
                                        {kNumero, linha});
        // A missing line is reported without ending the function; value_or() below then supplies
        // an empty record, so the drawing does not read an empty optional.
        EXPECT_TRUE(registro.has_value());
        const auto dic = Dicionario::le(d);
        fax::PaginaFax p = pagina(r->tela, d, pedido, linha);
        p.registro = registro.value_or(QSqlRecord());
        p.proposta = db::first(d, "SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {kNumero});
        p.unidades = db::first(d, "SELECT * FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?", {kPadrao});
        // Needs p.registro, so it must come after the line has been assigned. A model and size
        // without a catalogue row leave the optional unset, which the SEM-K lines use.
        p.construtivos = db::first(d, "SELECT * FROM CONSTRUTIVOS WHERE MODELO = ? AND TAMANHO = ?",
                                   {db::text(p.registro, "MODELO"), db::text(p.registro, "TAMANHO")});
        p.formato = Formato(QStringLiteral("R$"));
        // dic and idioma are captured by value, so the function stored in the page does not refer
        // to locals of this method.
        p.traduz = [dic, idioma](const QString& t) { return dic->traduz(t, idioma); };
        p.tela.defineTamanhoFonte(11);
        r->sufixo = fax::sufixoModelo(p);
        // The body is chosen from the stored TIPO_DATASHEET and not from an argument: "B", "S" and
        // "L" have their own functions, and any other letter falls to the horizontal one.
        const QString familia = db::text(p.registro, "TIPO_DATASHEET");
        if (familia == QLatin1String("B"))
            r->corpo = fax::corpoSubmersivel(p);
        else if (familia == QLatin1String("S"))
            r->corpo = fax::corpoSubmersa(p);
        else if (familia == QLatin1String("L"))
            r->corpo = fax::corpoPolpa(p);
        else
            r->corpo = fax::corpoHorizontal(p);
        return r;
    }

    // Stores the line, its catalogue row and its SUBMERSIVEL row. The two nozzles get different
    // values throughout, 80 / VERTICAL / PN10 / DIN for the pump and 100 / HORIZONTAL / PN16 /
    // ANSI for the bend, so an exchange of the two would show. The motor row is left to the test.
    void insereSubmersivel(int linha, const QString& modelo)
    {
        insereLinha(linha, QStringLiteral("B"), modelo, QStringLiteral("FX-1"));
        insereConstrutivos(modelo, QStringLiteral("FX-1"));
        db::exec(d,
                 "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ROTOR_PROJETO_SUBVEL, "
                 "TENSAO_OPERACAO, FLANGE_BOMBA_DIAM_SUBVEL, FLANGE_BOMBA_POSICAO_SUBVEL, FLANGE_BOMBA_CLASSE_SUBVEL, "
                 "FLANGE_BOMBA_NORMA_SUBVEL, FLANGE_CURVA_DIAM_SUBVEL, FLANGE_CURVA_POSICAO_SUBVEL, FLANGE_CURVA_CLASSE_SUBVEL, "
                 "FLANGE_CURVA_NORMA_SUBVEL, MATL_CORPO_SUBVEL, MATL_ROTOR_BOMBA_SUBVEL, MATL_EIXO_SUBVEL, "
                 "MATL_LUVA_PROT_EIXO_SUBVEL, MATL_ANEL_DESG_CORPO_SUBVEL) "
                 "VALUES (?, '0', ?, 'B', 244.6, '440V', '80', 'VERTICAL', 'PN10', 'DIN', '100', 'HORIZONTAL', 'PN16', 'ANSI', "
                 "'FOFO', 'BRONZE', 'AISI 420', 'AISI 304', 'FOFO ANEL')",
                 {kNumero, linha});
    }
};

// ---------------------------------------------------------------------------------------------
// Submersible family.

struct CasoSubmersivel {
    const char* modelo;
    const char* sufixo;        // after MODELO + " " + TAMANHO
    // Governs the efficiency and design diameter rows of the table; the absorbed power is expected
    // for all three models.
    bool rendimento;           // 1650, 1750 and 2350
    bool grupoInferior;        // 3300..3600 and the last three materials
    // The source depends on the model. The two FENDRIX models print CA4 of the motor row, "380V
    // MOTOR", and ZOQ prints TENSAO_OPERACAO of its family row, "440V".
    const char* tensao;        // 2450
};

// The FENDRIX models share one nozzle group and an empty suffix, and differ in efficiency and
// diameter. ZOQ has both groups and a suffix that brings its own two spaces before the slash.
const CasoSubmersivel kCasosSubmersivel[] = {
    {"ZOQ FENDRIX", "", false, false, "380V MOTOR"},
    {"TORVEGOLT FENDRIX", "", true, false, "380V MOTOR"},
    {"ZOQ", "  /MTR-75", true, true, "440V"},
};

TEST_P(FaxFamilias, SubmersivelPorModelo)
{
    if (!d.isOpen())
        return;
    int linha = 0;
    for (const CasoSubmersivel& k : kCasosSubmersivel) {
        SCOPED_TRACE(k.modelo);
        ++linha;
        insereSubmersivel(linha, QString::fromUtf8(k.modelo));
        // The same motor row is stored for each model, so differences in suffix and voltage come
        // from the model alone. CA6 is the motor named after the model and CA4 is the voltage.
        insereAcessorio(linha, QStringLiteral("B"), QStringLiteral("MOTOR"),
                        {{4, QStringLiteral("380V MOTOR")}, {6, QStringLiteral("MTR-75")}});
        const auto r = desenha(linha);
        EXPECT_EQ(r->sufixo, QString::fromUtf8(k.sufixo));
        EXPECT_EQ(r->corpo.familia, "B");
        // The stored 244.6 is rounded to 245 for the values handed back, while the page prints it
        // unrounded as "244,6" at 1750. With a single diameter in this family, inner and outer are
        // equal.
        EXPECT_EQ(r->corpo.diamInterno, 245);
        EXPECT_EQ(r->corpo.diamExterno, 245);
        // The list keeps five places for each model. Without the lower group the last three are
        // empty texts and the list is not shortened.
        const QStringList materiais =
            k.grupoInferior ? QStringList{"FOFO", "BRONZE", "AISI 420", "AISI 304", "FOFO ANEL"}
                            : QStringList{"FOFO", "BRONZE", "", "", ""};
        EXPECT_EQ(r->corpo.materiais, materiais);
        // The viscosity unit is the line's own, after the value, in 10 regular.
        ASSERT_NE(r->comando(kUnidade, 2250), nullptr);
        EXPECT_EQ(r->comando(kUnidade, 2250)->texto, "cSt");
        EXPECT_EQ(r->comando(kUnidade, 2250)->estado.tamanhoFonte, 10);
        EXPECT_EQ(r->comando(kUnidade, 2250)->estado.estiloFonte, curvas::Normal);

        struct Linha {
            int y;
            const char* legenda;
            const char* valor;
            const char* unidade;
            // When false, the row must be wholly absent: caption, value and unit are each compared
            // with an empty text, whatever the other fields say.
            bool sempre;
        };
        // The material rows, 4800 to 5200, expect a caption and no value. The body draws the
        // captions and hands the texts back in corpo.materiais, which is checked above.
        const Linha linhas[] = {
            {1350, "Vazão", " 120,50", "m3/h", true},
            {1450, "Amt", "  32,25", "mca", true},
            {1550, "", "", "", true}, // no NPSH row in this family
            {1650, "Rendimento", "71,46", "%", k.rendimento},
            {1750, "Diam.Rotor Projeto", "244,6", "mm", k.rendimento}, // as stored
            {1850, "Líquido Bombeado", "ÁGUA", "", true},
            {1950, "Temperatura", "25,6", "°C", true},
            {2050, "Densidade", "1,05", "kgf/dm³", true},
            {2150, "Velocidade", "1750", "rpm", true},
            {2250, "Viscosidade", "   1,00", "cSt", true},
            // The absorbed power the line holds, whatever the model, as every page prints it.
            {2350, "Pot.Consumida", "15,23", "CV", true},
            {2450, "Tensão Operação", k.tensao, "", true},
            {2550, "Potência do Motor", "20", "CV", true},
            // Each nozzle under its own caption; a drainage model's one nozzle is its pump's.
            {2900, k.grupoInferior ? "Diam. Rec.(Curva)" : "Diam. Recalque", k.grupoInferior ? "100" : "80", "", true},
            {3000, "Posição", k.grupoInferior ? "HORIZONTAL" : "VERTICAL", "", true},
            {3100, "Classe Pressão", k.grupoInferior ? "PN16" : "PN10", "", true},
            {3200, "Norma", k.grupoInferior ? "ANSI" : "DIN", "", true},
            {3300, "Diam. Rec.(Bomba)", "80", "", k.grupoInferior},
            {3400, "Posição", "VERTICAL", "", k.grupoInferior},
            {3500, "Classe Pressão", "PN10", "", k.grupoInferior},
            {3600, "Norma", "DIN", "", k.grupoInferior},
            {3700, "Construção", "MOVEL", "", true},
            {3800, "Mancais", "ROLAMENTO", "", true},
            {3900, "Lubrificação", "GRAXA", "", true},
            {4000, "Rotação(v.l.acion)", "HORÁRIO", "", true},
            {4100, "Passagem Sólidos", "42,5", "mm", true},
            {4200, "Submergência Min", "600", "mm", true},
            {4800, "Carcaça", "", "", true},
            {4900, "Rotor", "", "", true},
            {5000, "Eixo", "", "", k.grupoInferior},
            {5100, "Luva Protetora Eixo", "", "", k.grupoInferior},
            {5200, "Anéis Desgaste", "", "", k.grupoInferior},
        };
        for (const Linha& l : linhas) {
            SCOPED_TRACE(l.y);
            EXPECT_EQ(r->legenda(l.y), l.sempre ? QString::fromUtf8(l.legenda) : QString());
            EXPECT_EQ(r->valor(l.y), l.sempre ? QString::fromUtf8(l.valor) : QString());
            EXPECT_EQ(r->unidade(l.y), l.sempre ? QString::fromUtf8(l.unidade) : QString());
        }
    }
}

// The operating voltage prints with its unit when it is a figure ("380 V"), alone when it is kept
// as a text ("460T", "380V MOTOR"): a unit only beside a figure.
TEST_P(FaxFamilias, TensaoDeOperacaoComSuaUnidade)
{
    if (!d.isOpen())
        return;
    const struct {
        const char* modelo;
        const char* tensao; // SUBMERSIVEL.TENSAO_OPERACAO, or a drainage model's motor row CA4
        const char* unidade;
    } casos[] = {{"ZOQ", "380", "V"}, {"ZOQ 2", "460T", ""}, {"ZOQ FENDRIX", "220", "V"}, {"TORVEGOLT FENDRIX", "380V MOTOR", ""}};
    int linha = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tensao);
        // "ZOQ" and "ZOQ 2" read the voltage from the family row, the FENDRIX models from the
        // motor row, so each source is tried once with a figure and once with a text. Different
        // model names also give each line its own catalogue row.
        insereSubmersivel(++linha, QString::fromUtf8(c.modelo));
        // The case's text goes into the family row here and into CA4 below, because the model
        // decides which of the two is printed.
        db::exec(d, "UPDATE SUBMERSIVEL SET TENSAO_OPERACAO = ? WHERE LINHA_PROPOSTA = ?", {QString::fromUtf8(c.tensao), linha});
        insereAcessorio(linha, QStringLiteral("B"), QStringLiteral("MOTOR"), {{4, QString::fromUtf8(c.tensao)}});
        const auto r = desenha(linha);
        EXPECT_EQ(r->valor(2450), QString::fromUtf8(c.tensao));
        EXPECT_EQ(r->unidade(2450), QString::fromUtf8(c.unidade));
    }
}

// A line without a motor row names no motor after its model: no stray "/".
TEST_P(FaxFamilias, SubmersivelSemLinhaDeMotorSemBarra)
{
    if (!d.isOpen())
        return;
    // No motor row is stored, so there is no CA6 to name, and the suffix must be empty instead of
    // ending in a bare slash.
    insereSubmersivel(1, QStringLiteral("ZOQ"));
    EXPECT_EQ(desenha(1)->sufixo, "");
    // The other families add nothing to the model line.
    insereLinha(2, QStringLiteral("S"), QStringLiteral("ZOQ"), QStringLiteral("FX-1"));
    // This line does have a motor row with CA6 filled and still gets no suffix: the rule depends
    // on the family and not just on the row being there.
    insereAcessorio(2, QStringLiteral("S"), QStringLiteral("MOTOR"), {{6, QStringLiteral("MTR")}});
    EXPECT_EQ(desenha(2)->sufixo, "");
    insereLinha(3, QStringLiteral("L"), QStringLiteral("ZOQ"), QStringLiteral("FX-1"));
    EXPECT_EQ(desenha(3)->sufixo, "");
}

// A line whose family row is missing: texts blank, numbers zero in their format, the page drawn.
TEST_P(FaxFamilias, SemLinhaDaFamiliaBrancosEZeros)
{
    if (!d.isOpen())
        return;
    // Size SEM-K has no catalogue row, and none of the three lines gets a family row, so both
    // lookups come back empty. The line's own values are complete.
    insereLinha(1, QStringLiteral("B"), QStringLiteral("ZOQ"), QStringLiteral("SEM-K"));
    insereLinha(2, QStringLiteral("S"), QStringLiteral("ZOQ SUBMERSA"), QStringLiteral("SEM-K"));
    insereLinha(3, QStringLiteral("L"), QStringLiteral("ZOQ POLPA"), QStringLiteral("SEM-K"));
    for (int linha = 1; linha <= 3; ++linha) {
        SCOPED_TRACE(linha);
        const auto r = desenha(linha);
        EXPECT_EQ(r->corpo.diamInterno, 0);
        EXPECT_EQ(r->corpo.diamExterno, 0);
        // Even without any source the list has five entries, all empty, so code that reads it by
        // index finds its places.
        EXPECT_EQ(r->corpo.materiais, QStringList(5, QString()));
        EXPECT_EQ(r->valor(1750), "");             // no design diameter stored, none printed
        EXPECT_EQ(r->valor(1350), " 120,50"); // the line's own values still print
        // Captions print; a text of a missing family or catalogue row is blank.
        const int y = linha == 2 ? 2900 : 3900;
        // The row checked depends on the family. The submersa's 2900 is filled from its family
        // row, and 3900 of the other two from the catalogue row; both rows are missing here.
        EXPECT_EQ(r->legenda(y), linha == 2 ? "Diam.Boca Roscada" : "Lubrificação");
        EXPECT_EQ(r->valor(y), "");
    }
}

// A present family row with an empty number prints blank, not zero.
TEST_P(FaxFamilias, NumeroVazioNaLinhaDaFamiliaSaiEmBranco)
{
    if (!d.isOpen())
        return;
    insereLinha(1, QStringLiteral("L"), QStringLiteral("ZOQ POLPA"), QStringLiteral("P-1"));
    // Just the key columns are stored, so ROTOR_DIAMETRO is null although the row exists. The
    // number handed back is 0, the printed cell is blank and its caption stays.
    db::exec(d, "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, '0', 1, 'L')",
             {kNumero});
    const auto r = desenha(1);
    EXPECT_EQ(r->corpo.diamInterno, 0);
    EXPECT_EQ(r->valor(1750), "");
    EXPECT_EQ(r->legenda(1750), "Diam.Rotor Projeto");
}

// ---------------------------------------------------------------------------------------------
// Submersa family.

struct CasoSubmersa {
    const char* modelo;
    // Stored as DIAM_ROTOR_PROJETO, while `externo` goes to DIAM_ROTOR_EXT_SUBSA. The printed text
    // puts this one first.
    double interno;
    double externo;
    const char* diametros;
};

// Equal diameters print once and different ones as a pair: 150 and 150 give "150", 140 and 150
// give "140/150".
const CasoSubmersa kCasosSubmersa[] = {
    {"TORVEGOLT SUBMERSA", 150, 150, "150"},
    {"ZOQ SUBMERSA", 140, 150, "140/150"}, // inner "/" outer, the order of the data sheet's fields
};

TEST_P(FaxFamilias, SubmersaPorModelo)
{
    if (!d.isOpen())
        return;
    int linha = 0;
    for (const CasoSubmersa& k : kCasosSubmersa) {
        SCOPED_TRACE(k.modelo);
        ++linha;
        const QString modelo = QString::fromUtf8(k.modelo);
        // Picks the second half of the expected table. Both models get the same family and motor
        // rows apart from the diameters, so the different rows further down are the model's doing.
        const bool compacta = modelo == QLatin1String("TORVEGOLT SUBMERSA");
        insereLinha(linha, QStringLiteral("S"), modelo, QStringLiteral("S-6"));
        // The voltage here is 380V and the one in the motor row below is 220V. The value printed
        // at 3400 thus tells which row the model reads.
        db::exec(d,
                 "INSERT INTO SUBMERSA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, DIAM_ROTOR_PROJETO, "
                 "DIAM_ROTOR_EXT_SUBSA, DIAM_BOCA_ROSQUEADA_SUBSA, DIAM_MAX_CONJ_SUBSA, DIAM_MIN_POCO_SUBSA, "
                 "COMPR_TOT_GRUPO_SUBSA, TENSAO_OPERACAO_SUBSA, ENROLAMENTO_SUBSA, METODO_PARTIDA_SUBSA, "
                 "MATL_CORPO_BOMBA_SUBSA, MATL_ROTOR_BOMBA_SUBSA, MATL_EIXO_BOMBA_SUBSA, MATL_LUVA_MANCAL_SUBSA, "
                 "MATL_DIFUSOR_SUBSA) VALUES (?, '0', ?, 'S', ?, ?, '4\"', '145', '6\"', 1250.5, '380V', 'PVC', 'DIRETA', "
                 "'AISI 304', 'NORYL', 'AISI 420', 'BORRACHA', 'POLICARBONATO')",
                 {kNumero, linha, k.interno, k.externo});
        insereAcessorio(linha, QStringLiteral("S"), QStringLiteral("MOTOR"),
                        {{3, QStringLiteral("7,5")}, {6, QStringLiteral("MS-4")}, {7, QStringLiteral("220V")},
                         {8, QStringLiteral("MONOFÁSICA")}, {9, QStringLiteral("IP68")}});
        const auto r = desenha(linha);
        EXPECT_EQ(r->corpo.familia, "S");
        // The stored diameters are doubles and the body hands back whole numbers, so the
        // expectation is rounded in the same way.
        EXPECT_EQ(r->corpo.diamInterno, qRound(k.interno));
        EXPECT_EQ(r->corpo.diamExterno, qRound(k.externo));
        EXPECT_EQ(r->corpo.materiais, (QStringList{"AISI 304", "NORYL", "AISI 420", "BORRACHA", "POLICARBONATO"}));

        struct Linha {
            int y;
            const char* legenda;
            const char* valor;
            const char* unidade;
        };
        // Rows that both models share. A row that must not exist is listed with three empty texts,
        // as 4000 is here.
        std::vector<Linha> linhas = {
            {1350, "Vazão", " 120,50", "m3/h"},
            {1450, "Amt", "  32,25", "mca"},
            {1750, "Diam.Rotor Projeto", k.diametros, "mm"},
            {1850, "Líquido Bombeado", "ÁGUA", ""},
            {2050, "Densidade", "1,05", "kgf/dm³"},
            {2900, "Diam.Boca Roscada", "4\"", ""},
            {3000, "Diam. Max. Grupo", "145", "mm"},
            {3100, "Diam. Min. Poço", "6\"", ""},
            {3200, "Comprim. Grupo", "1250,5", "mm"},
            {4000, "", "", ""}, // no rotation row in this family
            {4800, "Carcaça", "", ""},
            {4900, "Rotor", "", ""},
        };
        if (compacta) {
            // The compact model describes its motor from the motor row: CA6, CA7, CA8 and CA9 at
            // 3300 to 3600, then the power from CA3. That power has its unit inside the value
            // cell, "7,5 cv", and nothing in the unit column. NPSH and efficiency are absent.
            linhas.insert(linhas.end(), {{1550, "", "", ""},
                                         {1650, "", "", ""},
                                         // The absorbed power its line holds, as every page prints it.
                                         {2350, "Potência Consumida", "15,23", "CV"},
                                         {3300, "Motor", "MS-4", ""},
                                         {3400, "Tensão Operação", "220V", ""},
                                         {3500, "Corrente", "MONOFÁSICA", ""},
                                         {3600, "Proteção", "IP68", ""},
                                         {3700, "Potência", "7,5 cv", ""}, // the catalogue's unit
                                         {3800, "", "", ""},
                                         // The material values it prints are named too.
                                         {5000, "Eixo", "", ""},
                                         {5100, "Luva Protetora Eixo", "", ""},
                                         {5200, "Difusor", "", ""}});
        } else {
            // The same positions carry other captions here. The power is still CA3 of the motor
            // row, now with "cv" in the unit column, but voltage, winding and starting method come
            // from the family row and the frequency from the line. The current reads "TRIFÁSICA"
            // although the motor row says "MONOFÁSICA".
            linhas.insert(linhas.end(), {{1550, "NPSH (Requerido)", " 3,10", "mca"},
                                         {1650, "Rendimento", "71,46", "%"},
                                         {2350, "Potência Consumida", "15,23", "CV"},
                                         {3300, "Potência Motor", "7,5", "cv"},
                                         {3400, "Tensão Operação", "380V", ""},
                                         {3500, "Corrente", "TRIFÁSICA", ""},
                                         {3600, "Frequência", "60", "Hz"},
                                         {3700, "Enrolamento", "PVC", ""},
                                         {3800, "Método Partida", "DIRETA", ""},
                                         {5000, "Eixo", "", ""},
                                         {5100, "Luva Protetora Eixo", "", ""},
                                         {5200, "Difusor", "", ""}});
        }
        for (const Linha& l : linhas) {
            SCOPED_TRACE(l.y);
            EXPECT_EQ(r->legenda(l.y), QString::fromUtf8(l.legenda));
            EXPECT_EQ(r->valor(l.y), QString::fromUtf8(l.valor));
            EXPECT_EQ(r->unidade(l.y), QString::fromUtf8(l.unidade));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Slurry family.

struct CasoRotacao {
    // A QVariant and not a text, so that the third case can store a null.
    QVariant sentido;
    const char* texto;
};

// "H" prints as clockwise; "A" and a null both print as "ANTI-HORÁRIO", so a missing direction is
// not left blank. Each case is drawn in Portuguese and in English.
TEST_P(FaxFamilias, PolpaRotacaoDoSentidoGravado)
{
    if (!d.isOpen())
        return;
    const CasoRotacao casos[] = {
        {QStringLiteral("H"), "HORÁRIO"},
        {QStringLiteral("A"), "ANTI-HORÁRIO"},
        {QVariant(), "ANTI-HORÁRIO"},
    };
    int linha = 0;
    for (const CasoRotacao& k : casos) {
        ++linha;
        SCOPED_TRACE(linha);
        insereLinha(linha, QStringLiteral("L"), QStringLiteral("ZOQ POLPA"), QStringLiteral("P-1"), k.sentido);
        for (const quint8 idioma : {Portugues, Ingles}) {
            const QString esperado = traduz(QString::fromUtf8(k.texto), idioma);
            EXPECT_EQ(desenha(linha, 1, idioma)->valor(4000), esperado);
            // The comparison above has the dictionary on both sides and would hold even if the
            // word were not translated. This check requires that the English text differs from the
            // Portuguese one.
            if (idioma == Ingles) {
                EXPECT_NE(esperado, QString::fromUtf8(k.texto)) << "no English row for " << k.texto;
            }
        }
    }
}

struct CasoPolpa {
    const char* nome;
    // Accessory rows to store for the line: the kind, then the texts by CA number. An empty list
    // is a case of its own and not the same as a list without a driver.
    std::vector<std::pair<QString, std::map<int, QString>>> acessorios;
    const char* base;
    const char* luva;     // Portuguese; "Não Incluso" is translated
    const char* motor;    // Portuguese; a stored "Não Incluso" prints translated
    const char* detalhes; // at (350, 4400); "" none
};

TEST_P(FaxFamilias, PolpaAcessorios)
{
    if (!d.isOpen())
        return;
    // CA2 prints as the motor. The others are joined as power, protection, frame and voltage,
    // giving "15 cv / IP55 / 160M / 380V"; CA10 is not filled, so no phase word follows.
    const std::map<int, QString> motorWqb{{1, QStringLiteral("160M")},
                                          {2, QStringLiteral("WEG")},
                                          {4, QStringLiteral("IP55")},
                                          {8, QStringLiteral("380V")},
                                          {9, QStringLiteral("15")}};
    // CA6 of the coupling row decides whether the coupling is named. With "WQB" the code from CA3
    // is printed, "H-55"; with "SEM" the stored "H-90" is held back and the cell reads "Não
    // Incluso".
    const CasoPolpa casos[] = {
        {"completo",
         {{QStringLiteral("BASE"), {{1, QStringLiteral("BASE METALICA")}}},
          {QStringLiteral("LUVA ELASTICA"), {{3, QStringLiteral("H-55")}, {6, QStringLiteral("WQB")}}},
          {QStringLiteral("ACIONADOR"), motorWqb}},
         "BASE METALICA", "H-55", "WEG", "15 cv / IP55 / 160M / 380V"},
        // A base, coupling or driver the saved scope has no row of is not included, in the words of
        // every page.
        {"luva SEM",
         {{QStringLiteral("LUVA ELASTICA"), {{3, QStringLiteral("H-90")}, {6, QStringLiteral("SEM")}}}},
         "Não Incluso", "Não Incluso", "Não Incluso", ""},
        {"motor não incluso",
         {{QStringLiteral("ACIONADOR"), {{2, QStringLiteral("Não Incluso")}, {9, QStringLiteral("15")}}}},
         "Não Incluso", "Não Incluso", "Não Incluso", ""},
        // No row at all: nothing chosen yet; no driver row is the scope's "Sem Motor", a motor not
        // supplied.
        {"sem acessórios", {}, "", "", "Não Incluso", ""},
        // A pulley drive (its coupling row marked the client's) has no coupling.
        {"polias",
         {{QStringLiteral("LUVA ELASTICA"), {{1, QStringLiteral("SEM")}, {6, QStringLiteral("CLIENTE")}, {7, QStringLiteral("5")}}},
          {QStringLiteral("POLIAS"), {{1, QStringLiteral("COM")}}}},
         "Não Incluso", "Não Incluso", "Não Incluso", ""},
        // The client's motor is named his, with its power and frame, never as the maker's.
        {"motor do cliente",
         {{QStringLiteral("ACIONADOR"),
           {{1, QStringLiteral("160M")}, {2, QStringLiteral("WEG")}, {4, QStringLiteral("IP55")},
            {6, QStringLiteral("MOTOR CLIENTE")}, {8, QStringLiteral("380V")}, {9, QStringLiteral("15")}}}},
         "Não Incluso", "Não Incluso", "CLIENTE", "15 cv / 160M"},
        // A diesel driver, as the scope form keeps it: its power, no protection, frame or voltage.
        {"motor a diesel",
         {{QStringLiteral("ACIONADOR"),
           {{1, QStringLiteral("160M")}, {2, QStringLiteral("SCANIA")}, {4, QStringLiteral("IP55")},
            {5, QStringLiteral("A DIESEL")}, {8, QStringLiteral("380V")}, {9, QStringLiteral("40")}}}},
         "Não Incluso", "Não Incluso", "SCANIA", "40 cv"},
    };
    int linha = 0;
    for (const CasoPolpa& k : casos) {
        SCOPED_TRACE(k.nome);
        ++linha;
        insereLinha(linha, QStringLiteral("L"), QStringLiteral("ZOQ POLPA"), QStringLiteral("P-1"));
        for (const auto& [tipo, ca] : k.acessorios)
            insereAcessorio(linha, QStringLiteral("L"), tipo, ca);
        // Drawing in both languages shows which texts are the page's own words and which are
        // stored names: "WEG", "H-55" and "BASE METALICA" must come out the same in both.
        for (const quint8 idioma : {Portugues, Ingles}) {
            SCOPED_TRACE(int(idioma));
            const auto r = desenha(linha, 2, idioma);
            const QString detalhes = QString::fromUtf8(k.detalhes);
            EXPECT_EQ(r->em(350, 4400), detalhes);
            // Without details comando() returns nullptr, so the position and font are checked just
            // where the text is expected.
            if (!detalhes.isEmpty()) {
                const auto* c = r->comando(350, 4400);
                // The page is drawn with divisor 2, so the undivided (350, 4400) must reach the
                // device as (175, 2200).
                EXPECT_EQ(c->x1, 175);
                EXPECT_EQ(c->y1, 2200);
                EXPECT_EQ(c->estado.tamanhoFonte, 10);
                EXPECT_EQ(c->estado.estiloFonte, curvas::Negrito | curvas::Italico);
            }
            const QString luva = QString::fromUtf8(k.luva);
            const QString base = QString::fromUtf8(k.base);
            // "Não Incluso" is expected in the print language and any other base as it was stored.
            // The coupling follows the same rule, and the motor adds "CLIENTE" to the translated
            // words.
            EXPECT_EQ(r->valor(4100), base == QStringLiteral("Não Incluso") ? traduz(base, idioma) : base);
            EXPECT_EQ(r->valor(4200), luva == QStringLiteral("Não Incluso") ? traduz(luva, idioma) : luva);
            const QString motor = QString::fromUtf8(k.motor);
            EXPECT_EQ(r->valor(4300), motor == QStringLiteral("Não Incluso") || motor == QStringLiteral("CLIENTE")
                                          ? traduz(motor, idioma)
                                          : motor);
            EXPECT_EQ(r->legenda(4500), traduz(QStringLiteral("Vedação"), idioma));
            EXPECT_EQ(r->valor(4500), ""); // a line without its slurry row holds no seal
        }
    }
}

TEST_P(FaxFamilias, PolpaLinhas)
{
    if (!d.isOpen())
        return;
    insereLinha(1, QStringLiteral("L"), QStringLiteral("ZOQ POLPA"), QStringLiteral("P-1"));
    // The nozzle rows mix two sources. Diameter, class and standard come from this catalogue row,
    // the positions "AXIAL" and "TOPO" from the POLPA row below.
    insereConstrutivos(QStringLiteral("ZOQ POLPA"), QStringLiteral("P-1"));
    db::exec(d,
             "INSERT INTO POLPA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, ROTOR_DIAMETRO, "
             "FLANGE_SUCCAO_POSICAO_POLP, FLANGE_DESCARGA_POSICAO_POLP, MATL_CARCACA, MATL_ROTOR, MATL_EIXO, MATL_LUVA, "
             "MATL_REVESTIMENTO, TIPO_SELO) VALUES (?, '0', 1, 'L', 330.4, 'AXIAL', 'TOPO', 'NI-HARD', 'HIGH CHROME', "
             "'SAE 4140', 'AISI 316', 'BORRACHA', 'GAXETAS')",
             {kNumero});
    const auto r = desenha(1);
    EXPECT_EQ(r->corpo.familia, "L");
    // 330.4 is rounded to 330 for the values handed back, whereas row 1750 prints "330,4".
    EXPECT_EQ(r->corpo.diamInterno, 330);
    EXPECT_EQ(r->corpo.diamExterno, 330);
    EXPECT_EQ(r->corpo.materiais, (QStringList{"NI-HARD", "HIGH CHROME", "SAE 4140", "AISI 316", "BORRACHA"}));
    struct Linha {
        int y;
        const char* legenda;
        const char* valor;
        const char* unidade;
    };
    // No accessory is stored, so base and coupling have a caption and a blank value, while the
    // motor still reads "Não Incluso". The material captions again stand without values, since the
    // body returns those texts in corpo.materiais.
    const Linha linhas[] = {
        {1350, "Vazão", " 120,50", "m3/h"},
        {1450, "Amt", "  32,25", "mca"},
        {1550, "", "", ""},
        {1650, "", "", ""},
        {1750, "Diam.Rotor Projeto", "330,4", "mm"}, // as stored, as the data sheet prints it
        {1850, "Líquido Bombeado", "ÁGUA", ""},
        {1950, "Temperatura", "25,6", "°C"},
        {2050, "Densidade", "1,05", "kgf/dm³"},
        {2150, "Velocidade", "1750", "rpm"},
        {2250, "Viscosidade", "   1,00", "cSt"},
        {2350, "Potência Consumida", "15,23", "CV"}, // the one every page prints
        {2900, "Diam. Sucção", "150", ""},
        {3000, "Posição", "AXIAL", ""},
        {3100, "Classe Pressão", "PN10", ""},
        {3200, "Norma", "DIN", ""},
        {3300, "Diam. Recalque", "100", ""},
        {3400, "Posição", "TOPO", ""},
        {3500, "Classe Pressão", "PN16", ""},
        {3600, "Norma", "ANSI", ""},
        {3700, "Construção", "MOVEL", ""},
        {3800, "Mancais", "ROLAMENTO", ""},
        {3900, "Lubrificação", "GRAXA", ""},
        {4000, "Rotação(v.l.acion)", "HORÁRIO", ""},
        {4100, "Base", "", ""},
        {4200, "Luva Elástica", "", ""},
        {4300, "Motor", "Não Incluso", ""}, // no driver row: no motor supplied
        {4500, "Vedação", "GAXETAS", ""},      // the seal its row keeps, as its data sheet prints it
        {4800, "Carcaça", "", ""},
        {4900, "Rotor", "", ""},
        {5000, "Eixo", "", ""},
        {5100, "Luva Protetora Eixo", "", ""},
        {5200, "Anéis Desgaste", "", ""},
    };
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.y);
        EXPECT_EQ(r->legenda(l.y), QString::fromUtf8(l.legenda));
        EXPECT_EQ(r->valor(l.y), QString::fromUtf8(l.valor));
        EXPECT_EQ(r->unidade(l.y), QString::fromUtf8(l.unidade));
    }
}

// ---------------------------------------------------------------------------------------------
// Shared by the families.

// The power unit is the standard's in every language choice of the emission form: the values are
// printed unconverted, so the English choice never turns the unit into "HP".
TEST_P(FaxFamilias, UnidadeDePotenciaNaEscolhaInglesa)
{
    if (!d.isOpen())
        return;
    insereSubmersivel(1, QStringLiteral("ZOQ"));
    // No SUBMERSA row is stored for this line. The checked row needs none: the absorbed power is
    // on the line and its unit in the standard.
    insereLinha(2, QStringLiteral("S"), QStringLiteral("ZOQ SUBMERSA"), QStringLiteral("S-6"));
    struct Caso {
        int linha;
        int y;
        int idiomaFormulario;
        const char* unidade;
    };
    // The print language stays Portuguese throughout, so the form's choice is the one thing that
    // varies. The submersible is checked at the absorbed power and at the motor power, the
    // submersa at the absorbed power.
    const Caso casos[] = {
        {1, 2350, 0, "CV"}, {1, 2550, 0, "CV"}, {1, 2350, 2, "CV"}, {1, 2550, 2, "CV"}, {1, 2350, 1, "CV"},
        {2, 2350, 0, "CV"}, {2, 2350, 2, "CV"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.linha << " " << k.y << " " << k.idiomaFormulario);
        EXPECT_EQ(desenha(k.linha, 1, Portugues, k.idiomaFormulario)->unidade(k.y), QString::fromUtf8(k.unidade));
    }
}

// Positions reach the device divided by the divisor (whole-number division); fonts of the values.
TEST_P(FaxFamilias, PosicoesDivididas)
{
    if (!d.isOpen())
        return;
    insereSubmersivel(1, QStringLiteral("ZOQ"));
    for (const int divisor : {1, 2}) {
        SCOPED_TRACE(divisor);
        const auto r = desenha(1, divisor);
        const auto* visc = r->comando(kUnidade, 2250);
        ASSERT_NE(visc, nullptr);
        // With divisor 2 the unit moves from (1550, 2250) to (775, 1125). The command is found by
        // its undivided position in both rounds.
        EXPECT_EQ(visc->x1, kUnidade / divisor);
        EXPECT_EQ(visc->y1, 2250 / divisor);
        // The rotation is a value cell with text for this line, so it can be asserted here; it
        // shows the bold italic 10 of the values, against the regular 10 of the viscosity unit.
        const auto* v = r->comando(kValor, 4000);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->x1, 1130 / divisor);
        EXPECT_EQ(v->y1, 4000 / divisor);
        EXPECT_EQ(v->estado.tamanhoFonte, 10);
        EXPECT_EQ(v->estado.estiloFonte, curvas::Negrito | curvas::Italico);
    }
}

// Values marked as translated follow the print language; captions too.
TEST_P(FaxFamilias, TraducoesDosValores)
{
    if (!d.isOpen())
        return;
    // Just the line is stored, without family or motor row. The current and the caption at 3800
    // are printed all the same, so they can be compared in each language.
    insereLinha(1, QStringLiteral("S"), QStringLiteral("ZOQ SUBMERSA"), QStringLiteral("S-6"));
    for (const quint8 idioma : {Portugues, Espanhol, Ingles}) {
        SCOPED_TRACE(int(idioma));
        const auto r = desenha(1, 1, idioma);
        EXPECT_EQ(r->valor(3500), traduz(QStringLiteral("TRIFÁSICA"), idioma));
        EXPECT_EQ(r->valor(1850), traduz(QStringLiteral("ÁGUA"), idioma));
        EXPECT_EQ(r->legenda(3800), traduz(QStringLiteral("Método Partida"), idioma));
        // The difference is required for English alone, because Spanish writes this word just as
        // Portuguese does. The caption below must differ in both languages.
        if (idioma == Ingles) {
            EXPECT_NE(r->valor(3500), "TRIFÁSICA");
        }
        if (idioma != Portugues) {
            EXPECT_NE(r->legenda(3800), "Método Partida");
        }
    }
}

} // namespace

// Runs the suite once per backend. It stands after the unnamed namespace but in the same source
// file, where FaxFamilias is still visible.
INSTANTIATE_TEST_SUITE_P(Bancos, FaxFamilias, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
