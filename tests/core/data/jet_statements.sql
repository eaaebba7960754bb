-- Every distinct statement form the program sends to the database, in the Jet dialect,
-- with sample values written the way the literal helpers write them. One statement per line.
-- Runs in this order against a fresh database at schema version 10 whose tables hold no rows.
-- Counter keys are expected to start at 1: the first Datei row gets DateiNr 1, the first Bild row BildNr 1, and so on.
-- schema upgrade: read the stored schema version
Select Value from ini where Item = 'VERSION'
-- schema upgrade: create the version row when it is missing
INSERT INTO ini ( item, [value] ) VALUES( 'VERSION', 0 )
-- schema upgrade: give older recurring jobs the level 2
UPDATE Timer2 SET BE = 2 WHERE BE IS NULL;
-- schema upgrade: record the version a finished step reached
UPDATE ini SET [value] = '10' WHERE item='VERSION';
-- start-up: seed the BE 5 file object when there is none
SELECT Count(*) AS Anz From Datei WHERE BE=5;
INSERT INTO Datei ( Datei, ForeColor, BackColor, BE ) SELECT 'ENTSWITCHEN', 0, 16775867, 5;
SELECT DateiNr FROM Datei WHERE BE = 5 AND Datei = 'ENTSWITCHEN';
INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) VALUES ( 'OPTIMALSTES ENTSWITCHEN', 1 );
-- start-up: seed the practice picture object and its slots when there are no picture objects
SELECT Count(*) AS Anz From Bild;
INSERT INTO Bild (Bild) VALUES ('ÜBUNGSBILDER');
SELECT BildNr From Bild WHERE Bild = 'ÜBUNGSBILDER';
INSERT INTO BildBegriff ( BildNr, BildBegriff, Bildtyp, sort ) SELECT 1, '/home/o''neil/.local/share/zup/Zerin/Bilder/Test-Bilder/sumpfdotterblume.jpg', 1, 1;
-- shared helpers: count the BE 5 file objects before a new one is made
SELECT Count(*) AS Anz FROM Datei WHERE BE = 5;
-- shared helpers: load the name lookup sets of the recurring timer lists
SELECT * FROM Datei WHERE BE = 5;
SELECT * FROM Datei;
SELECT * FROM Bild;
-- shared helpers: has a BE 1 timer job already started
SELECT TimerErledigt FROM Timer WHERE TimerID = 1 ;
-- level windows, timer editors and data exchange: list the shared file objects by name
SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL ORDER BY Datei;
-- BE 5 window and recurring timer editor of level 5: list the BE 5 file objects by name
SELECT DateiNr, Datei FROM Datei WHERE BE = 5 ORDER BY Datei;
-- level windows: colours and terms of the selected file object
SELECT ForeColor, BackColor FROM Datei WHERE DateiNr = 1;
SELECT DateibegriffNr, Dateibegriff From Dateibegriff WHERE DateiNr = 1 ORDER BY DateibegriffNr;
-- level windows: fill the address combo
SELECT idKunde, dtZuname, dtVorname, dtOrt, dtGeburtstag FROM tblKundeZerin ORDER BY dtZuname;
-- file-object editor: load the terms, the name and the colours of an object
SELECT Dateibegriff From Dateibegriff WHERE DateiNr = 1 ORDER BY DateibegriffNr;
SELECT Datei, ForeColor, BackColor FROM Datei WHERE DateiNr = 1;
-- file-object editor: save as a new BE 5 object (look the name up, insert, read the new number)
SELECT DateiNr, Datei FROM Datei WHERE BE = 5 AND Datei = 'NEU 5';
INSERT INTO Datei ( Datei, ForeColor, BackColor, BE ) SELECT 'NEU 5', 255, 16777215, 5;
SELECT DateiNr FROM Datei WHERE BE = 5 AND Datei = 'NEU 5';
-- file-object editor: save as a new shared object (look the name up, insert, read the new number)
SELECT DateiNr, Datei FROM Datei WHERE BE IS NULL AND Datei = 'O''NEIL';
INSERT INTO Datei ( Datei, ForeColor, BackColor, BE ) SELECT 'O''NEIL', 0, 16777215, NULL;
SELECT DateiNr FROM Datei WHERE BE IS NULL AND Datei = 'O''NEIL';
-- file-object editor: save as over an existing object of the same name
UPDATE Datei SET ForeColor = 0, BackColor = 16777215 WHERE DateiNr=3;
DELETE * FROM Dateibegriff WHERE DateiNr = 3;
-- file-object editor: store the text, one term per line, longer lines cut into chunks of 255 characters (an empty line gives the empty text)
INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) VALUES ( 'ERSTE ZEILE #1 & CO. DELETE * FROM DATEI' , 3 );
-- file-object editor: save an existing object (its terms are then deleted and stored again as above)
UPDATE Datei SET ForeColor = 0, BackColor = 16777215 WHERE DateiNr = 3;
-- renaming the selected file object of a level window
UPDATE Datei SET Datei = 'O''Neil & Söhne' WHERE DateiNr = 3
-- renaming the selected picture object of a BE 3 window
UPDATE Bild SET Bild = 'Bäume #1' WHERE BildNr = 1
-- analysis list saved as a file object (BE 2 style windows and BE 7); the import of file objects looks names up the same way
SELECT DateiNr, Datei FROM Datei WHERE Datei = 'ANALYSE';
DELETE * FROM Datei WHERE Datei = 'ANALYSE';
INSERT INTO Datei ( Datei, ForeColor, BackColor ) SELECT 'ANALYSE', 0, 16777215;
SELECT DateiNr FROM Datei WHERE Datei = 'ANALYSE';
INSERT INTO Dateibegriff ( DateiBegriff, DateiNr ) SELECT 'HERZ ''KLOPFEN''', 4;
-- deleting a file object in BE 1: its terms, then the object
DELETE FROM Dateibegriff WHERE DateiNr = 4;
DELETE FROM Datei WHERE DateiNr = 4;
-- deleting a file object in BE 2, BE 4, BE 5, BE 6 and BE 7: the object row only
DELETE * FROM Datei WHERE DateiNr = 4;
-- printing the terms of a file object
SELECT  * from Datei Where DateiNr=3
SELECT * from Dateibegriff Where DateiNr=3 ORDER BY DateibegriffNr
-- printing the list of a level's objects: picture objects, BE 5 file objects, shared file objects
SELECT Bild FROM Bild ORDER BY Bild;
SELECT Datei FROM Datei WHERE BE = 5 ORDER BY Datei
SELECT Datei FROM Datei WHERE BE IS NULL ORDER BY Datei
-- output chooser: list every address
Select * from tblKundeZerin ORDER BY dtZuname, dtVorname
-- address book: fill the search list
SELECT idKunde, dtZuname, dtVorname, dtGeburtstag FROM tblKundeZerin ORDER BY dtZuname;
-- address book: draw the key of a new address and create it
SELECT Max(idKunde) as NewID FROM tblKundeZerin
INSERT INTO tblKundeZerin ( idKunde, dtZuname ) VALUES (1, 'neue Adresse');
-- address book: load one address
SELECT * FROM tblKundeZerin WHERE idKunde = 1;
-- address book: save an existing address (empty fields are written as empty texts)
UPDATE tblKundeZerin SET  dtZuname = 'O''Neil',  dtVorname = 'Anna',  dtStrasse = 'Hauptstr. #5 & Co',  dtPLZ = '50667',  dtOrt = 'Köln',  dtTelefon = '',  dtTelefax = '',  dtEMail = 'anna@example.org',  dtGeburtstag = '01.02.1960',  dtKomentar = '<p>Bemerkung mit "Zitat" und [Klammer]</p>'  WHERE idKunde = 1;
-- address report: the current address, or all addresses
SELECT  * from tblKundeZerin  WHERE idKunde = 1 ORDER BY dtZuname, dtVorname
SELECT  * from tblKundeZerin  ORDER BY dtZuname, dtVorname
-- address book: delete the loaded address
DELETE * FROM tblKundeZerin WHERE idKunde = 1;
-- BE 1 timer: count and read the pending jobs
SELECT COUNT(*) AS Anz FROM Timer WHERE TimerErledigt Not Like 'x%' OR TimerErledigt Is Null;
SELECT * FROM Timer WHERE TimerErledigt Not Like 'x%' OR TimerErledigt Is Null ORDER BY TimerDatum, TimerID;
-- BE 1 timer list: drop jobs whose file object is gone, then list the jobs with their object names
DELETE FROM Timer WHERE DateiNr Not In (SELECT DateiNr FROM Datei)
SELECT Timer.*, Datei FROM Datei, Timer WHERE Datei.DateiNr = Timer.DateiNr ORDER BY TimerDatum, TimerID;
-- BE 1 timer editor: the job with the latest start, for proposing the next free start
SELECT TOP 1 TimerSendeZeit, TimerDatum  From Timer ORDER BY TimerDatum DESC;
-- BE 1 timer editor: number of characters in all terms of the chosen file object
SELECT Sum(Len(DateiBegriff & '')) AS AnzZeichen FROM Dateibegriff WHERE DateiNr=3;
-- BE 1 timer editor: look for jobs that overlap a new job
SELECT TimerDatum, DateAdd('s',TimerSendeZeit, TimerDatum) AS TimerZeitEnde, TimerErledigt, TimerSendeZeit FROM Timer  WHERE (TimerDatum <= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit,TimerDatum)>= #05/17/2004 14.05.09# OR  TimerDatum <= #05/17/2004 14.10.18# AND  DateAdd('s',TimerSendeZeit, TimerDatum)>= #05/17/2004 14.10.18# OR  TimerDatum >= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit, TimerDatum)<= #05/17/2004 14.10.18# OR  DateAdd('s',TimerSendeZeit, TimerDatum)>= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit, TimerDatum)<= #05/17/2004 14.10.18# OR  TimerDatum >= #05/17/2004 14.05.09# AND  TimerDatum <=#05/17/2004 14.10.18#) ;
-- BE 1 timer editor: store a new job (total-time job, count-of-passes job, job without a time unit)
INSERT INTO Timer (  DateiNr, ZeitEinheit, TimerDatum , TimerSpeed, TimerAnzahl, TimerSendeZeit, TimerErledigt ) VALUES ( 3, 0, #05/17/2004 14.05.09#, 0.052, Null, 309, 'Z');
INSERT INTO Timer (  DateiNr, ZeitEinheit, TimerDatum , TimerSpeed, TimerAnzahl, TimerSendeZeit, TimerErledigt ) VALUES ( 3, 0, #05/17/2004 15.00.00#, 0.167, 2, 36, 'A');
INSERT INTO Timer (  DateiNr, ZeitEinheit, TimerDatum , TimerSpeed, TimerAnzahl, TimerSendeZeit, TimerErledigt ) VALUES ( 3,  NULL, #04/05/2004 09.30.00#, 0.1, 5, 0, 'A');
-- BE 1 timer editor: load a job for editing
SELECT * FROM Timer WHERE TimerID = 1;
-- BE 1 timer editor: look for jobs that overlap an edited job, the job itself left out
SELECT TimerDatum, DateAdd('s',TimerSendeZeit, TimerDatum) AS TimerZeitEnde, TimerErledigt, TimerSendeZeit FROM Timer  WHERE (TimerDatum <= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit,TimerDatum)>= #05/17/2004 14.05.09# OR  TimerDatum <= #05/17/2004 14.07.09# AND  DateAdd('s',TimerSendeZeit, TimerDatum)>= #05/17/2004 14.07.09# OR  TimerDatum >= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit, TimerDatum)<= #05/17/2004 14.07.09# OR  DateAdd('s',TimerSendeZeit, TimerDatum)>= #05/17/2004 14.05.09# AND  DateAdd('s',TimerSendeZeit, TimerDatum)<= #05/17/2004 14.07.09# OR  TimerDatum >= #05/17/2004 14.05.09# AND  TimerDatum <=#05/17/2004 14.07.09#)  AND TimerID <> 1;
-- BE 1 timer editor: store an edited job (with a time unit, without a time unit)
UPDATE Timer SET  DateiNr = 3, ZeitEinheit =1,  Timer.TimerDatum = #05/17/2004 14.05.09#,  Timer.TimerErledigt = 'Z', Timer.TimerSpeed = 0.052,  Timer.TimerAnzahl = Null,  Timer.TimerSendeZeit = 120 WHERE TimerID = 1;
UPDATE Timer SET  DateiNr = 3, ZeitEinheit = NULL,  Timer.TimerDatum = #04/05/2004 09.30.00#,  Timer.TimerErledigt = 'A', Timer.TimerSpeed = 0.1,  Timer.TimerAnzahl = 5,  Timer.TimerSendeZeit = 0 WHERE TimerID = 3;
-- BE 1 timer poll: mark a due job as started
UPDATE Timer SET TimerErledigt = 'x' Where TimerID = 1;
-- BE 1 timer list: delete the selected job, then all finished jobs
DELETE FROM Timer WHERE TimerID = 2;
DELETE FROM Timer WHERE TimerErledigt LIKE 'x%';
-- BE 3 window, exchange window and recurring timer editor: list the picture objects by name
SELECT BildNr, Bild FROM Bild ORDER BY Bild;
SELECT BildNr, Bild FROM Bild ORDER BY Bild
-- BE 3 window and picture-object editor: the slots of a picture object
SELECT BildbegriffNr, Bildbegriff, BildTyp, sort From Bildbegriff WHERE BildNr = 1 ORDER BY BildbegriffNr;
-- picture-object editor: create a new picture object and read its number
INSERT INTO Bild (Bild) VALUES ('SONNE')
SELECT MAX(BildNr) as BildNr FROM Bild
-- picture-object editor: store the twelve slots (empty slot, new slot, changed slot)
DELETE FROM BildBegriff WHERE sort = 3 AND BildNr = 2
SELECT count(*) as Zahl FROM BildBegriff WHERE sort = 1 AND BildNr = 2
INSERT INTO BildBegriff (BildBegriff, BildTyp, BildNr, sort) VALUES ('/home/anna/Bilder/sonne.jpg', 1, 2, 1)
UPDATE BildBegriff SET BildBegriff = '255', BildTyp = 2 WHERE sort = 1 AND BildNr = 2
-- BE 3 window: delete a picture object, then its slots
DELETE FROM Bild WHERE BildNr = 2;
DELETE FROM Bildbegriff WHERE BildNr = 2;
-- picture favourites: read all favourites in their order
SELECT BildFavoritNr, BildBegriff, BildErklaerung, BildTyp, sort FROM tblBildFavoriten ORDER BY sort
-- picture favourites: add a favourite (next sort value, insert, read the new number)
SELECT max(sort) as MaxSort FROM tblBildFavoriten
INSERT INTO tblBildFavoriten (BildBegriff, BildErklaerung, BildTyp, sort) VALUES ('/home/anna/Bilder/sonne.jpg', 'Sonne', 1, 1)
SELECT max(BildFavoritNr) as BildFavoritNr FROM tblBildFavoriten
-- picture favourites: change a favourite
UPDATE tblBildFavoriten SET BildTyp = 2, BildBegriff = '16711680', BildErklaerung = 'Blau' WHERE BildFavoritNr = 1
-- picture favourites: move a favourite up or down (one such statement for each of the two favourites that swap places)
UPDATE tblBildFavoriten SET sort = 2 WHERE BildFavoritNr = 1
-- picture favourites: delete a favourite
DELETE FROM tblBildFavoriten WHERE BildFavoritNr = 1
-- printing a picture object
SELECT  * from Bild Where BildNr=1
SELECT * from Bildbegriff Where BildNr=1 ORDER BY sort
-- recurring timers: draw the key of a new entry
SELECT Max(Timer2ID) as NewID FROM Timer2
SELECT Max(Timer3ID) as NewID FROM Timer3
-- recurring timers: draw a new key below an upper limit
SELECT Max(Timer2ID) as NewID FROM Timer2 WHERE Timer2ID < 100
-- recurring timer editor: create the key row of a new entry (file-object levels with their level, BE 3 without)
INSERT INTO Timer2 ( Timer2ID, BE) VALUES (1, 2)
INSERT INTO Timer3 ( Timer3ID ) VALUES (1)
-- recurring timer editor: write all columns of an entry
-- (each address list entry ends with CR LF inside its literal; the lists are empty here so each statement stays on one line)
Update  Timer2 SET DateiNr = 3, Haeufigkeit = 0, Taeglich = 1, TaeglichTageAlle = 1, TaeglichTageEinzel = '1,15;20-22', WoechentlichWochenAlle = 1, WoechentlichWochenMo = 0, WoechentlichWochendi = 0, WoechentlichWochenMi = 0, WoechentlichWochenDo = 0, WoechentlichWochenFr = 0, WoechentlichWochenSa = 0, WoechentlichWochenSo = 0, Monatlich = 0, MonatlichTageAlle =1, MonatlichMonateAlle =1, MonatlichTageAm = NULL, MonatlichTageAmTage = NULL, MonatlichTageAmMonateAlle=1, HaeufigkeitProTag=0, JaehrlichTageAlle = 1, JaehrlichMonateAlle = 1, JaehrlichJahreAlle = 1, HaeufigkeitProTagEinmal =#12.00.00# , HaeufigkeitProTagJede = NULL, HaeufigkeitProTagStart = NULL , HaeufigkeitProTagEnde = NULL , HaeufigkeitProTagEinheit = NULL, GesamtZeit =300, ZeitEinheit =0, AnfangDatum =#05/17/2004 08.00.00#, Enddatum =1, EndeDatum = NULL, TimerErledigt =0, TextAdressenFeld ='', BildAdressenFeld ='', DateiNrListe = '3' WHERE  Timer2ID = 1;
Update  Timer2 SET DateiNr = 3, Haeufigkeit = 1, Taeglich = 0, TaeglichTageAlle = 2, TaeglichTageEinzel = NULL, WoechentlichWochenAlle = 2, WoechentlichWochenMo = 1, WoechentlichWochendi = 0, WoechentlichWochenMi = 1, WoechentlichWochenDo = 0, WoechentlichWochenFr = 1, WoechentlichWochenSa = 0, WoechentlichWochenSo = 0, Monatlich = 1, MonatlichTageAlle =0, MonatlichMonateAlle =1, MonatlichTageAm =4, MonatlichTageAmTage =0, MonatlichTageAmMonateAlle=1, HaeufigkeitProTag=1, JaehrlichTageAlle = 1, JaehrlichMonateAlle = 1, JaehrlichJahreAlle = 1, HaeufigkeitProTagEinmal = NULL, HaeufigkeitProTagJede =30, HaeufigkeitProTagEinheit =0, HaeufigkeitProTagStart =#08.00.00# , HaeufigkeitProTagEnde =#18.00.00# , GesamtZeit =5, ZeitEinheit = NULL, AnfangDatum =#05/17/2004 08.00.00#, Enddatum =0, EndeDatum =#03/04/2005 23.59.59#, TimerErledigt =0, TextAdressenFeld ='', BildAdressenFeld ='', DateiNrListe = '3' WHERE  Timer2ID = 1;
Update  Timer3 SET BildNr = 1, Haeufigkeit = 2, Taeglich = 0, TaeglichTageAlle = 1, TaeglichTageEinzel = NULL, WoechentlichWochenAlle = 1, WoechentlichWochenMo = 0, WoechentlichWochendi = 0, WoechentlichWochenMi = 0, WoechentlichWochenDo = 0, WoechentlichWochenFr = 0, WoechentlichWochenSa = 0, WoechentlichWochenSo = 0, Monatlich = 1, MonatlichTageAlle =1, MonatlichMonateAlle =1, MonatlichTageAm =0, MonatlichTageAmTage =6, MonatlichTageAmMonateAlle=3, HaeufigkeitProTag=2, JaehrlichTageAlle = 1, JaehrlichMonateAlle = 1, JaehrlichJahreAlle = 1, HaeufigkeitProTagEinmal = NULL, HaeufigkeitProTagJede = NULL, HaeufigkeitProTagStart = NULL , HaeufigkeitProTagEnde = NULL , HaeufigkeitProTagEinheit = NULL, GesamtZeit =0, ZeitEinheit =2, AnfangDatum =#05/17/2004 00.00.00#, Enddatum =1, EndeDatum = NULL, TimerErledigt =0, TextAdressenFeld ='', BildAdressenFeld ='', DateiNrListe = '1' WHERE  Timer3ID = 1;
Update  Timer3 SET BildNr = 1, Haeufigkeit = 3, Taeglich = 0, TaeglichTageAlle = 0, TaeglichTageEinzel = NULL, WoechentlichWochenAlle = 1, WoechentlichWochenMo = 0, WoechentlichWochendi = 0, WoechentlichWochenMi = 0, WoechentlichWochenDo = 0, WoechentlichWochenFr = 0, WoechentlichWochenSa = 0, WoechentlichWochenSo = 0, Monatlich = 0, MonatlichTageAlle =1, MonatlichMonateAlle =1, MonatlichTageAm = NULL, MonatlichTageAmTage = NULL, MonatlichTageAmMonateAlle=1, HaeufigkeitProTag=1, JaehrlichTageAlle = 24, JaehrlichMonateAlle = 12, JaehrlichJahreAlle = 1, HaeufigkeitProTagEinmal = NULL, HaeufigkeitProTagJede =Null, HaeufigkeitProTagEinheit = NULL, HaeufigkeitProTagStart =#00.00.00# , HaeufigkeitProTagEnde =#23.59.59# , GesamtZeit =10, ZeitEinheit =1, AnfangDatum =#12/24/2004 18.00.00#, Enddatum =0, EndeDatum =#12/24/2010 23.00.00#, TimerErledigt =0, TextAdressenFeld ='O''Neil', BildAdressenFeld ='', DateiNrListe = '1' WHERE  Timer3ID = 1;
-- recurring timer list: read the entries of a level in one of its four orders
SELECT * FROM Timer2 WHERE BE = 2  ORDER BY AnfangDatum, EndeDatum, Timer2ID;
SELECT * FROM Timer2 WHERE BE = 2  ORDER BY AnfangDatum DESC, EndeDatum DESC, Timer2ID;
SELECT * FROM Timer2 WHERE BE = 2  ORDER BY EndeDatum, AnfangDatum, Timer2ID;
SELECT * FROM Timer2 WHERE BE = 2  ORDER BY EndeDatum DESC, AnfangDatum, Timer2ID;
SELECT * FROM Timer3  ORDER BY AnfangDatum, EndeDatum, Timer3ID;
SELECT * FROM Timer3  ORDER BY AnfangDatum DESC, EndeDatum DESC, Timer3ID;
SELECT * FROM Timer3  ORDER BY EndeDatum, AnfangDatum, Timer3ID;
SELECT * FROM Timer3  ORDER BY EndeDatum DESC, AnfangDatum, Timer3ID;
-- recurring timer editor: load a stored entry
SELECT * FROM  Timer2  WHERE  Timer2ID = 1;
SELECT * FROM  Timer3  WHERE  Timer3ID = 1;
-- recurring timer editor: load the chosen objects of an entry (the first two lines begin with a blank on purpose; the same queries without it follow)
 SELECT DateiNr, DateiNrListe From Timer2 WHERE Timer2ID = 1;
 SELECT BildNr, DateiNrListe From Timer3 WHERE Timer3ID = 1
SELECT DateiNr, DateiNrListe From Timer2 WHERE Timer2ID = 1;
SELECT BildNr, DateiNrListe From Timer3 WHERE Timer3ID = 1
-- recurring timer list: delete the finished entries of a file-object level
Delete from Timer2 where BE = 2 AND Timer2ID = 1
-- recurring timer list: delete the marked entries (BE 3 entries are also deleted this way when finished)
Delete from Timer2 where Timer2ID = 1
Delete from Timer3 where Timer3ID = 1
-- data exchange: export the ticked file objects with their terms
SELECT Datei.DateiNr, Datei.Datei, Datei.ForeColor, Datei.BackColor, Dateibegriff.DateiBegriff FROM Datei LEFT JOIN Dateibegriff ON Datei.DateiNr = Dateibegriff.DateiNr WHERE Datei.DateiNr In (1, 3) ORDER BY Datei.Datei, Dateibegriff.DateiBegriffNr;
-- data exchange: export the ticked picture objects with their slots
SELECT Bild.BildNr, Bild.Bild, Bildbegriff.BildBegriff, Bildbegriff.BildTyp, Bildbegriff.sort FROM Bild LEFT JOIN Bildbegriff ON Bild.BildNr = Bildbegriff.BildNr WHERE Bild.BildNr In (1) ORDER BY Bild.Bild, Bildbegriff.BildBegriffNr;
-- data exchange: take over an imported file object (look the name up, add it or update it, replace its terms)
INSERT INTO Datei ( Datei, ForeColor, BackColor )Values ('IMPORT',0,16777215)
SELECT MAX(DateiNr) AS MaxDateiNr FROM Datei;
UPDATE Datei SET ForeColor = 255,BackColor = 0 WHERE DateiNr = 5;
DELETE FROM Dateibegriff  WHERE DateiNr = 5;
Insert into Dateibegriff (DateiNr, DateiBegriff) VALUES (5, 'IMPORTIERTER BEGRIFF')
-- data exchange: take over an imported picture object (look the name up, add it or add it under a stamped name, replace its slots)
SELECT BildNr FROM Bild WHERE Bild = 'WALD';
INSERT INTO Bild ( Bild )Values ('WALD')
INSERT INTO Bild ( Bild ) Values ('WALD (17.05.2004 14:05:09)')
SELECT MAX(BildNr) AS MaxBildNr FROM Bild;
DELETE FROM BildBegriff  WHERE BildNr = 3;
DELETE FROM BildBegriff WHERE BildNr = 3
Insert into Bildbegriff (BildNr, BildBegriff, BildTyp, sort) VALUES (3, '/home/anna/.local/share/zup/Zerin/Bilder/wald~1.jpg', 1, 1)
Insert into Bildbegriff (BildNr, BildBegriff, BildTyp, sort) VALUES (3, '', Null, Null)
