// The pieces every data sheet shares: what the number fields take from their format hints, the
// option code lists, the line numbers of the list entries.
#include "datasheets/Codigos.h"
#include "datasheets/Campos.h"
#include "datasheets/Folha.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using namespace vortiga::folhas;

namespace {

// What a number field takes, from its format hint: the decimals the hint gives, whole numbers for
// "Number (p,0)", a sign for a pressure only, any decimals for the viscosity; the digits before the
// decimals are no limit (a head in ft). Nothing typed is dropped: a text is read whole or refused.
struct CasoDica {
    const char* dica;
    Especie especie;
    const char* texto;
    numero::Motivo motivo;
    double valor;
};

} // namespace

TEST(CampoDaDica, LeOQueADicaPedeERecusaOResto)
{
    const CasoDica casos[] = {
        {"Number (4,2)", Especie::Comum, "1,05", numero::Motivo::Lido, 1.05},
        {"Number (4,2)", Especie::Comum, "12,5", numero::Motivo::Lido, 12.5},
        {"Number (4,2)", Especie::Comum, "1,055", numero::Motivo::CasasDemais, 0},
        {"Number (4,2)", Especie::Comum, "1234", numero::Motivo::Lido, 1234},
        {"Number (6,1)", Especie::Comum, "30,366", numero::Motivo::CasasDemais, 0},
        {"Number (6,1)", Especie::Comum, "1.200,5", numero::Motivo::Lido, 1200.5},
        {"Number (3,0)", Especie::Comum, "1,5", numero::Motivo::Fracao, 0},
        {"Number (3,0)", Especie::Comum, "-3", numero::Motivo::Sinal, 0},
        {"Number (3,0)", Especie::Comum, "1e3", numero::Motivo::Expoente, 0},
        {"Number (5,2)", Especie::Pressao, "-123,45", numero::Motivo::Lido, -123.45},
        {"Number (5,2)", Especie::Comum, "-1,5", numero::Motivo::Sinal, 0},
        {"Number (7,2)", Especie::Viscosidade, "1,2345", numero::Motivo::Lido, 1.2345},
        {"Number (7,2)", Especie::Viscosidade, "1,2,3", numero::Motivo::Milhar, 0},
        {"Text(30)", Especie::Comum, "1,23456", numero::Motivo::Lido, 1.23456},
    };
    for (const CasoDica& c : casos) {
        const numero::Leitura l = numero::le(QString::fromUtf8(c.texto), campoDaDica(QString::fromUtf8(c.dica), c.especie), 0);
        EXPECT_EQ(l.motivo, c.motivo) << c.dica << " " << c.texto;
        if (c.motivo == numero::Motivo::Lido) {
            EXPECT_DOUBLE_EQ(l.valor.value_or(-1), c.valor) << c.dica << " " << c.texto;
        }
    }
}

namespace {

TEST(FormatoDaDica, LeNumeroETexto)
{
    const Formato n = formatoDaDica(QStringLiteral("Number (4,2)"));
    EXPECT_EQ(n.tipo, Formato::Tipo::Numero);
    EXPECT_EQ(n.p, 4);
    EXPECT_EQ(n.s, 2);
    const Formato t = formatoDaDica(QStringLiteral("Text(30)"));
    EXPECT_EQ(t.tipo, Formato::Tipo::Texto);
    EXPECT_EQ(t.p, 30);
    EXPECT_EQ(formatoDaDica(QStringLiteral("number(3)")).s, 0);
    EXPECT_EQ(formatoDaDica(QString()).tipo, Formato::Tipo::Livre);
}

TEST(ListaCodigos, CasaIgnorandoCaixaAcentosEBrancos)
{
    const ListaCodigos l{{QStringLiteral("Com luvas rosqueadas"), QStringLiteral("Com luvas rosqueadas"),
                          {QStringLiteral("ACOPLADOS COM LUVAS ROSQUEADAS")}},
                         {QStringLiteral("Sêlo mecânico"), QStringLiteral("Sêlo mecânico"), {}}};
    EXPECT_EQ(l.indice(QStringLiteral("COM LUVAS ROSQUEADAS")), 0);
    EXPECT_EQ(l.indice(QStringLiteral("acoplados com luvas  rosqueadas")), 0);
    EXPECT_EQ(l.indice(QStringLiteral("SÊLO MECÂNICO")), 1);
    EXPECT_EQ(l.indice(QStringLiteral("SELO MECANICO")), 1);
    EXPECT_EQ(l.indice(QStringLiteral("Outro")), -1);
    EXPECT_EQ(l.indice(QString()), -1);

    // A stored text no item matches is written back unchanged unless an item is chosen.
    Escolha e = Escolha::de(l, QStringLiteral("GAXETA ESPECIAL"));
    EXPECT_EQ(e.indice, -1);
    EXPECT_EQ(e.grava(l), QStringLiteral("GAXETA ESPECIAL"));
    e.indice = 1;
    EXPECT_EQ(e.grava(l), QStringLiteral("Sêlo mecânico"));
}

TEST(NumeroDoItem, LeONumeroAntesDoPrimeiroBranco)
{
    EXPECT_EQ(numeroDoItem(QStringLiteral("3 _ H")), 3);
    EXPECT_EQ(numeroDoItem(QStringLiteral("12 _ ")), 12);
    EXPECT_EQ(numeroDoItem(QStringLiteral("7")), 7);
    EXPECT_FALSE(numeroDoItem(QStringLiteral("x _ H")));
    EXPECT_FALSE(numeroDoItem(QString()));
}

// A sheet opened on the session's current line chooses its version when offered, else the highest.
TEST(AberturaNaLinha, VersaoDaSessaoQuandoOferecida)
{
    const QStringList versoes{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")};
    EXPECT_EQ(versaoDaSessao(versoes, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(versaoDaSessao(versoes, QStringLiteral("5")), QStringLiteral("2"));
    EXPECT_EQ(versaoDaSessao(versoes, QString()), QStringLiteral("2"));
    EXPECT_EQ(versaoDaSessao({}, QStringLiteral("1")), QString());
}

// ... and loads the session's line only when it is a stored line of the sheet's family.
TEST(AberturaNaLinha, SoUmaLinhaGuardadaDaFamilia)
{
    auto item = [](int linha, bool existe, const char* familia) {
        ItemLinha i;
        i.linha = linha;
        i.existe = existe;
        i.familia = QString::fromLatin1(familia);
        i.texto = QStringLiteral("%1 _ %2").arg(linha).arg(i.familia);
        return i;
    };
    const std::vector<ItemLinha> itens{item(1, true, "B"), item(2, true, "H"), item(3, false, ""), item(4, true, "")};
    struct Caso {
        const char* linha;
        int esperada; // 0: none
    } casos[] = {{"1", 1}, {"2", 0}, {"3", 0}, {"4", 0}, {"9", 0}, {"", 0}, {"x", 0}, {" 1 ", 1}};
    for (const Caso& c : casos) {
        const std::optional<ItemLinha> r = linhaDaSessao(itens, QString::fromLatin1(c.linha), Familia::Submersivel);
        EXPECT_EQ(r ? r->linha : 0, c.esperada) << c.linha;
        if (r) {
            EXPECT_EQ(r->texto, QStringLiteral("1 _ B"));
        }
    }
}

} // namespace

// A field the user cannot change passes every check of what may be typed; the others are checked
// as before, whatever order the checks come in.
TEST(Verificacao, CamposFixosNaoSaoChecadosComoDigitados)
{
    struct Caso {
        const char* nome;
        std::function<void(Verificacao&, const QString& campo)> checa;
        const char* texto;
    };
    const Caso casos[] = {
        {"ateh inteiro", [](Verificacao& v, const QString& c) { v.ateh(QStringLiteral("360,75"), 9999, false, true, c, Mensagem("x")); }, "360,75"},
        {"ateh limite", [](Verificacao& v, const QString& c) { v.ateh(QStringLiteral("10000"), 9999, false, true, c, Mensagem("x")); }, "10000"},
        {"numero", [](Verificacao& v, const QString& c) { v.numero(QStringLiteral("1,2,3"), c, QStringLiteral("Campo")); }, "1,2,3"},
        {"inteiro", [](Verificacao& v, const QString& c) { v.inteiro(QStringLiteral("4,5"), c, QStringLiteral("Campo")); }, "4,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Verificacao fixo;
        fixo.fixos({QStringLiteral("eFixo")});
        c.checa(fixo, QStringLiteral("eFixo"));
        EXPECT_FALSE(fixo.resultado().has_value());
        // The same value in a field the user types is refused.
        c.checa(fixo, QStringLiteral("eDigitado"));
        ASSERT_TRUE(fixo.resultado().has_value());
        EXPECT_EQ(fixo.resultado()->campo, QStringLiteral("eDigitado"));
    }
}
