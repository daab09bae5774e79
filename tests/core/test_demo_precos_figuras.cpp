// The demo catalogue against the manual line editor: the FPK prices that "Pesquisa preços em UPK"
// reads, at the UPK value the editor starts with, give back the prices in reais; the engine-driven
// and valve lines of the demo catalogue find their shipped picture. On SQLite and (when
// configured) PostgreSQL.
#include "db/Sql.h"
#include "documents/FolhaManual.h"
#include "manual/Cabecalho.h"
#include "manual/Planilha.h"
#include "pricing/Decimal.h"
#include "support/TesteBanco.h"

#include <QDirIterator>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <cmath>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// The UPK value the manual line editor starts with.
const QString kValorUpkPadrao = QStringLiteral("10,50");

QSet<QString> figurasEnviadas()
{
    QSet<QString> r;
    QDirIterator it(QStringLiteral(":/curvas"), {QStringLiteral("*.bmp")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        r.insert(it.fileName());
    }
    return r;
}

class DemoPrecosFiguras : public teste::TesteBanco {
protected:
    void SetUp() override
    {
        if (bancoDisponivel())
            banco.abre(GetParam());
    }
    BancoTeste banco{BancoTeste::Adiado{}};
};

// Every priced catalogue item: its FPK price times the default UPK value is its price in reais
// (within the rounding of the FPK price to cents).
TEST_P(DemoPrecosFiguras, PrecoFpkVezesUpkPadraoDaOPrecoEmReais)
{
    if (!bancoDisponivel())
        return;
    QSqlQuery q = db::exec(banco.db(), QStringLiteral("SELECT COD_SYMIX, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_FPK "
                                                      "FROM ACESSORIOS WHERE PRECO_UNITARIO_ACESSORIO > 0"));
    int n = 0;
    while (q.next()) {
        ++n;
        const double reais = q.value(1).toDouble(), fpk = q.value(2).toDouble();
        EXPECT_NEAR(fpk * 10.50, reais, 0.0525 + 1e-9) << q.value(0).toString().toStdString();
    }
    EXPECT_GT(n, 100);
}

// "Pesquisa preços em UPK" then "Aplica UPK" at the default value: the demo pumps of the
// engine-driven series are priced at their list price in reais, not eight times it.
TEST_P(DemoPrecosFiguras, AplicaUpkPadraoAoPrecoFpkDaBomba)
{
    if (!bancoDisponivel())
        return;
    QSqlQuery q = db::exec(banco.db(), QStringLiteral("SELECT COD_SYMIX, PRECO_UNITARIO_ACESSORIO, PRECO_UNITARIO_FPK "
                                                      "FROM ACESSORIOS WHERE COD_SYMIX LIKE 'PD-%' OR COD_SYMIX LIKE 'DS-%'"));
    int n = 0;
    while (q.next()) {
        ++n;
        manual::PlanilhaManual p(1);
        p.itens[0].quantidade = Decimal(1);
        p.itens[0].upk = *Decimal::deTexto(q.value(2).toString());
        ASSERT_FALSE(p.aplicaUPK(kValorUpkPadrao).has_value());
        const Decimal reais = *Decimal::deTexto(q.value(1).toString());
        const Decimal diferenca = p.itens[0].valor - reais;
        EXPECT_LE(std::abs(diferenca.paraDouble()), 0.0525) << q.value(0).toString().toStdString() << " "
                                                             << p.itens[0].valor.paraDouble();
    }
    EXPECT_GT(n, 0);
}

// The names of the pictures that the demo's engine-driven and valve lines look for.
QSet<QString> nomesDaLetra(const QSqlDatabase& db, QChar letra)
{
    QSet<QString> r;
    QSqlQuery m = db::exec(db, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS"));
    QStringList modelos;
    while (m.next())
        if (manual::letraEditor(m.value(0).toString(), m.value(1).toString()) == letra)
            modelos << m.value(0).toString();
    for (const QString& modelo : modelos) {
        if (letra == QLatin1Char('E')) {
            // The speed comes from the engine the catalogue pairs with the size.
            QSqlQuery t = db::exec(db, QStringLiteral("SELECT TAMANHO, ROTACAO FROM BOMBA_MOTORSUB WHERE MODELO = ?"),
                                   {modelo});
            while (t.next())
                r.insert(documentos::nomeFiguraManual(letra, {modelo, t.value(0).toString(), t.value(1).toString(), {}}));
        } else {
            // Each size with each body type its catalogue row offers.
            QSqlQuery t = db::exec(db, QStringLiteral("SELECT TAMANHO, CARCACA_TIPO FROM CONSTRUTIVOS WHERE MODELO = ?"),
                                   {modelo});
            while (t.next())
                for (const char* corpo : {"WAFER", "SEMI-LUG", "LUG", "FLANGEADA", "SECÇÃO U"}) {
                    const QString tipo = QString::fromUtf8(corpo);
                    if (t.value(1).toString().contains(documentos::codigoCorpoValvula(tipo)))
                        r.insert(documentos::nomeFiguraManual(letra, {modelo, t.value(0).toString(), {}, tipo}));
                }
        }
    }
    r.remove(QString());
    return r;
}

TEST_P(DemoPrecosFiguras, LinhasDeMotorACombustaoEValvulaTemFigura)
{
    if (!bancoDisponivel())
        return;
    const QSet<QString> enviadas = figurasEnviadas();
    for (const char letra : {'E', 'F'}) {
        const QSet<QString> nomes = nomesDaLetra(banco.db(), QLatin1Char(letra));
        EXPECT_FALSE(nomes.isEmpty()) << letra;
        EXPECT_TRUE(nomes.intersects(enviadas)) << letra << ": " << QStringList(nomes.values()).join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, DemoPrecosFiguras, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
