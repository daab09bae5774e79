/*
 * Hands the demo rows to the schema steps through the db::CargaInicial interface, so that the
 * database code calls virtual methods and need not know the demo functions. The overrides forward
 * to free functions, which work on the connection they are given and run in the order written
 * here. The class holds no state, so one shared constant instance serves every caller, and
 * opcoesCarga puts the address of that instance in the options of a database update.
 */
#include "demo/CargaDemo.h"

#include "auth/Senha.h"
#include "demo/CatalogoDemo.h"
#include "hydraulics/CartasViscosidade.h"

namespace vortiga::demo {

namespace {

class CargaDemo final : public db::CargaInicial {
public:
    QString hashSenha(const QString& senha) const override { return auth::hashSenha(senha); }

    void catalogo(const QSqlDatabase& db) const override
    {
        hidraulica::geraCartasViscosidade(db);
        catalogo::geraCatalogoDemo(db);
    }

    void construtivosLinha(const QSqlDatabase& db, const QStringList& colunas) const override
    {
        catalogo::completaConstrutivosDemo(db, colunas);
    }

    void codigosBomba(const QSqlDatabase& db) const override { catalogo::geraCodigosBombaDemo(db); }

    std::optional<double> motorPacote(const QSqlDatabase& db, const QString& modelo, const QString& tamanho) const override
    {
        return catalogo::motorPacoteDemo(db, modelo, tamanho);
    }

    void folhasDados(QSqlDatabase& db, const db::OpcoesCarga& opcoes) const override
    {
        folhasConstrutivosDemo(db, opcoes);
        folhasMateriaisDemo(db, opcoes);
        folhasPropostasDemo(db, opcoes);
    }

    void documentos(QSqlDatabase& db, const db::OpcoesCarga& opcoes) const override
    {
        documentosCatalogoDemo(db, opcoes);
        documentosPropostasDemo(db, opcoes);
    }

    void propostaCompleta(const QSqlDatabase& db) const override { propostaCompletaDemo(db); }

    void linhasManuais(const QSqlDatabase& db) const override
    {
        manualDemoHorizontal(db);
        manualDemoSubmersivel(db);
        manualDemoMotorDiesel(db);
        manualDemoValvula(db);
        manualDemoProposta(db);
    }

    void vendas(const QSqlDatabase& db, const db::OpcoesCarga& opcoes) const override
    {
        vendasDemoEquipe(db);
        vendasDemoUsuarios(db, opcoes);
        vendasDemoSobressalentes(db);
        vendasDemoItens(db);
        vendasDemoStatus(db);
        vendasDemoCompleta(db);
    }

    void relatorios(const QSqlDatabase& db) const override
    {
        relatoriosDemoPropostas(db);
        relatoriosDemoObjetivos(db);
        relatoriosDemoPlano(db);
    }

    void troca(const QSqlDatabase& db) const override { trocaDemo(db); }
};

} // namespace

const db::CargaInicial& cargaDemo()
{
    // Built on the first call and kept until the program ends, so the reference returned, and
    // pointers taken from it, stay valid for every caller.
    static const CargaDemo carga;
    return carga;
}

db::OpcoesCarga opcoesCarga()
{
    db::OpcoesCarga o;
    // The options only borrow the object: it is the static one of cargaDemo(), so copies of the
    // options can outlive this call.
    o.carga = &cargaDemo();
    return o;
}

} // namespace vortiga::demo
