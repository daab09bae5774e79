#pragma once
// The data sheet of a submersible pump line (family "B"): the values of its three pages, the
// option lists with what each choice stores, the load of a line with its catalogue defaults, the
// checks of a save in order, and the save and delete of the line with its SUBMERSIVEL row.
#include "datasheets/Codigos.h"
#include "datasheets/Folha.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vortiga::folhas::submersivel {

// ---------------------------------------------------------------------------------------------
// Options of page 2

// "Bipartida": "Radialmente", "Axialmente" (the catalogue's "BIPARTIDA RADIALMENTE" / "BIPARTIDA AXIALMENTE").
const ListaCodigos& listaBipartida();
// "Montagem": "Fixa", "Móvel" ("MÓVEL"; "MOVEL" without the accent as well).
const ListaCodigos& listaMontagem();
// Impeller "Tipo": "Pá única", "Triturador", "Vortex".
const ListaCodigos& listaRotorTipo();
// "Entrada": "Simples", "Dupla".
const ListaCodigos& listaRotorEntrada();
// "Fluxo": "Radial".
const ListaCodigos& listaRotorFluxo();
// Upper sealing: "Retentor", "Selo mecânico aço/carvão" (the line save's "SÊLO MECÂNICO" too).
const ListaCodigos& listaVedacaoSuperior();
// Lower sealing: "Selo mecânico carb.sil." (the line save's "SÊLO MECÂNICO" too).
const ListaCodigos& listaVedacaoInferior();
// What a lower sealing with no item chosen stores.
QString semVedacaoInferior();
// The fields of page 1 the user cannot change, filled from the catalogue or the stored line (the
// solids' diameter, the minimum submergence): the page shows them disabled, and the save's checks
// of typed numbers pass them by.
const QStringList& camposFixos();
// The voltages offered: "220", "380", "720".
QStringList tensoes();

// The motor poles of a rated speed at the line's frequency, those of its synchronous speed
// (escopo::submersivel::numPolos: 3500 rpm at 60 Hz and 2900 rpm at 50 Hz are 2); nothing for a
// speed that gives none, which leaves the poles as they are.
std::optional<QString> polosDaRotacao(const QString& rotacao, const QString& frequencia);

// ---------------------------------------------------------------------------------------------
// Values of the pages (texts as typed or shown)

struct Pagina1 {
    QString numero, versao, item; // proposal, "Rv", the item entry ("3 _ B")
    bool alternativa = false;     // "Altern." chosen
    QString referencia;           // the reference line of an alternative ("Linha de Referência:")
    QString nomeFantasia, padraoUnitario;
    QString tag, qtd, modelo, tamanho;
    QString liquido, larguraSolidos, temperatura, pesoEspecifico, viscosidade, vazao, altura, submergencia;
    QString viscosidadeUnidade; // the stored unit of the viscosity, shown beside it and kept by the save
    QString rotacao, rendimento, potenciaAbsorvida, motorRecomendado, amtShutoff, vazaoMinima;
};

struct Bocal {
    QString diametro, norma, classe, posicao;
};

struct Pagina2 {
    Bocal bomba, curva;
    QString numEstagios;
    Escolha carcaca, montagem, rotorTipo, rotorEntrada, rotorFluxo;
    QString diamMax, diamMin, projeto;
    Escolha vedacaoSuperior, vedacaoInferior;
};

// The driver data the line holds and the sheet keeps nowhere: those of the motor its scope of supply
// chose (the "MOTOR" row and the motor catalogue by its code and the line's voltage), as the printed
// data sheet reads them. The page shows them and takes no typing there.
struct DadosAcionador {
    QString potenciaNominal, modeloTipo, velocidadeAssincrona, numFases, enrolamento;
    QString corrente, eficiencia, fatorPotencia, classeIsolacao, classeProtecao, tipoCabo;
};

struct Pagina3 {
    QString numPolos, tensao, frequencia, temperatura;
    DadosAcionador acionador;
    // Typed for a line without its SUBMERSIVEL row; once the row exists it is the scope's, shown only.
    QString tipoPartida;
    QString matlCorpo, matlRotorBomba, matlEixo, matlLuva;
};

struct Folha {
    Pagina1 p1;
    Pagina2 p2;
    Pagina3 p3;
    EstadoLinha estado = EstadoLinha::Nova; // the line row existed at load
    bool temFamilia = false;                // its SUBMERSIVEL row existed at load
    // The line's rows as the load read them, which the save compares (empty: not loaded).
    LeituraDaLinha lida;
};

// The driver data of line `chave` (DadosAcionador): empty without a "MOTOR" row. Numbers in the
// interface language's format. Throws db::DbError.
DadosAcionador acionadorDaLinha(const QSqlDatabase& db, const ChaveLinha& chave, const QString& tensao);

// The line number of the item entry (nothing when it has none).
std::optional<int> linhaDoItem(const Folha& f);

// ---------------------------------------------------------------------------------------------
// Lists and load

// The series of the family ("B"), the sizes of a series, the liquids: in text order.
QStringList modelos(const QSqlDatabase& db);
QStringList tamanhos(const QSqlDatabase& db, const QString& modelo);
QStringList liquidos(const QSqlDatabase& db);

// The catalogue's construction data of the model and size into the pages (a new line, or the size
// changed by the user): largest solid, submergence, the two nozzles, stages, the options whose code
// matches an item (an option whose code matches none keeps its choice) and the impeller diameters.
// Nothing changes when the size has no catalogue row.
void aplicaConstrutivos(const QSqlDatabase& db, Folha& f);

// The line `chave` of the sheet: the pages reset, then the proposal header and the line row. A line
// with its SUBMERSIVEL row shows what the row holds (nozzles, options, submergence, starting method,
// design impeller, sealings, materials, voltage, poles), the catalogue giving only what is never
// stored (largest solid, stages, impeller diameters); a line without one takes the catalogue
// defaults of its model and size. The poles follow the rated speed when it is one of the table.
// Throws FolhaRecusada (no access, a line made outside the tool, another family) and db::DbError.
Folha carrega(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const QString& item);

// ---------------------------------------------------------------------------------------------
// Save and delete

// The checks of a save in order: the eight mandatory fields, the digits of the numbers, the
// numbers that are no numbers, the voltage's width, the reference line of an alternative.
Verificacao verifica(const Folha& f, const Folha* carregada = nullptr);

// Every number field of the three pages with its caption, its format hint and what it takes, in the
// order of the checks: the one list the pages declare their number fields from and the save checks.
std::vector<CampoNumero> numeros(const Folha& f);

// What the save writes: the line columns (COMB_MATLS "99", NPSH_DISPONIVEL 0 and SENTIDO_ROTACAO "H"
// only on a new line), the SUBMERSIVEL columns (TIPO_PARTIDA only on a new row). The checks must
// have passed.
Gravacao gravacao(const Folha& f);

// Checks, then saves the line and its SUBMERSIVEL row in one transaction. With `carregada`, the
// pages as the line was loaded, an existing row keeps every column the user did not change (see
// folhas::grava). Throws FolhaRecusada (a check, the rights) or db::DbError; nothing is written then.
// The values as the line was loaded (`carregad…`, from the load) carry the rows the load read
// (folhas::LeituraDaLinha): a field the user changed that another save changed too since refuses the
// save (db::RegistroDesatualizado, nothing written), naming the field by its caption; a field only
// the other save changed is kept. Returns the line's rows as the save left them, the reading a sheet
// that stays on the line keeps.
LeituraDaLinha grava(const QSqlDatabase& db, const Autor& autor, const Folha& f, const Folha& carregada);

// Deletes the line from every line table (head loss, scope rows, tests, drawings, SUBMERSIVEL, the
// line) and recomputes the totals, in one transaction.
// `lida`: the sheet's reading of the line (see folhas::excluiLinha).
void exclui(const QSqlDatabase& db, const Autor& autor, const ChaveLinha& chave, const LeituraDaLinha& lida);

} // namespace vortiga::folhas::submersivel
