#include "scope/Horizontal.h"

namespace vortiga::escopo {

const QStringList& materiaisProtetor()
{
    static const QStringList l{QStringLiteral("Aço Carbono"), QStringLiteral("Latão")};
    return l;
}

const QStringList& materiaisGaxeta()
{
    static const QStringList l{QStringLiteral("Amianto Grafitado"), QStringLiteral("Amiant. Graf. Fric."),
                               QStringLiteral("Amiant. Graf. Res."), QStringLiteral("Amiant. c/ Teflon"),
                               QStringLiteral("Teflon"), QStringLiteral("Grafite"), QStringLiteral("Fibras de Algodão")};
    return l;
}

EstadoEscopo estadoInicial() { return {}; }
void zeraPagina1(EstadoEscopo&) {}
void zeraPagina2(EstadoEscopo&) {}
QStringList listaPropostas(const QSqlDatabase&, const Autor&) { return {}; }
QStringList versoesProposta(const QSqlDatabase&, const Autor&, const QString&, const QString&) { return {}; }
CabecalhoProposta cabecalho(const QSqlDatabase&, const Autor&, const QString&, const QString&) { return {}; }
Carga carregaLinha(const QSqlDatabase&, const Autor&, const QString&, const QString&, int) { return {}; }
int rotacaoSincrona(const QString&, int, int anterior) { return anterior; }
QString numPolos(int) { return {}; }
int classeRotacaoLuva(int) { return 0; }
QStringList fabricantesMotor(const QSqlDatabase&) { return {}; }
ListaPotencias potenciasMotor(const QSqlDatabase&, const FiltroMotor&, const QString&, double) { return {}; }
QStringList listaMotor(const QSqlDatabase&, ColunaMotor, const FiltroMotor&) { return {}; }
MotorEscolhido motorEscolhido(const QSqlDatabase&, const FiltroMotor&, FornecMotor) { return {}; }
QStringList fabricantesLuva(const QSqlDatabase&, bool) { return {}; }
std::vector<ModeloLuva> modelosLuva(const QSqlDatabase&, const FiltroLuva&) { return {}; }
QString pesoLuva(const QSqlDatabase&, const QString&) { return {}; }
BaseEscolhida baseEscolhida(const QSqlDatabase&, const QString&, const QString&, const QString&, bool, TipoBase) { return {}; }
std::optional<Mensagem> regraBase(const QString&, TipoBase&) { return {}; }
QStringList execucoesGaxeta(const QSqlDatabase&, const QString&) { return {}; }
QString textoGaxeta(const QSqlDatabase&, const QString&, const QString&) { return {}; }
QStringList fichasSelo(const QSqlDatabase&, const QString&, const QString&, int) { return {}; }
SeloEscolhido seloEscolhido(const QSqlDatabase&, const QString&, const QString&, const QString&, const QString&) { return {}; }
QStringList outrosAcessorios(const QSqlDatabase&) { return {}; }
QString codigoBombaPorMotor(const QSqlDatabase&, const LinhaEscopo&, const QString&, const QString&) { return {}; }
std::optional<Mensagem> aplica(const QSqlDatabase&, EstadoEscopo&, Mudanca) { return {}; }
bool modoProjetista(const QString& numero) { return numero == QLatin1String("PROJETISTA"); }
Travas travas(const EstadoEscopo&) { return {}; }
Habilitacao habilitacao(const EstadoEscopo&) { return {}; }
void aplicaProjetista(const QSqlDatabase&, EstadoEscopo&) {}
EntradaInvalida::EntradaInvalida(QString c, Mensagem aviso) : db::DbError(std::move(aviso)), campo(std::move(c)) {}
void verificaEntradas(const EstadoEscopo&) {}
std::vector<Reg_Aces> linhasAcessorio(const QSqlDatabase&, const EstadoEscopo&) { return {}; }
Gravacao grava(const QSqlDatabase&, const Autor&, const EstadoEscopo&) { return {}; }
bool temTestes(const QSqlDatabase&, const ChaveLinha&) { return false; }
bool temDesenhos(const QSqlDatabase&, const ChaveLinha&) { return false; }
void apagaTestes(const QSqlDatabase&, const Autor&, const ChaveLinha&) {}
void apagaDesenhos(const QSqlDatabase&, const Autor&, const ChaveLinha&) {}
void exclui(const QSqlDatabase&, const Autor&, const ChaveLinha&) {}

} // namespace vortiga::escopo
