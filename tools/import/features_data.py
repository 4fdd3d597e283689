"""The curated facts behind the feature tables: one row a line, name | countries | measure | source.

Countries are ISO codes, the most important first (features_build.py writes them all, as
short forms when the record's fields are too narrow for the whole names). Measures are in the
units the source gives. Where the current factbook (sources/factbook.json) names a feature in
a world top-ten list, as a country's highest point or among a country's major rivers and
lakes, its figure is used ("factbook 2026") so that both agree, unless another authority is
kept for the reason second_source_known.csv gives; Everest takes the 2020 survey. Rows still
marked "factbook 2015" are figures of the 2015 edition the current one no longer lists.
"""

# Mountains: every country's highest point as the factbook gives it, all fourteen peaks above
# 8,000 m, and the high and famous peaks of every range.
MOUNTAINS = """
Mount Everest         | CN NP    | 29032 ft | survey 2020 (8,848.86 m)
K2                    | PK CN    | 8611 m | factbook 2026
Kangchenjunga         | NP IN    | 8586 m | factbook 2026
Lhotse                | NP CN    | 8516 m | factbook 2026
Makalu                | NP CN    | 8485 m | factbook 2026
Cho Oyu               | NP CN    | 8188 m | factbook 2026
Dhaulagiri I          | NP       | 8167 m | factbook 2026
Manaslu               | NP       | 8163 m | survey (Nepal)
Nanga Parbat          | PK       | 8126 m | survey
Annapurna I           | NP       | 8091 m | factbook 2026
Gasherbrum I          | PK CN    | 8080 m | survey
Broad Peak            | PK CN    | 8051 m | survey
Gasherbrum II         | PK CN    | 8035 m | survey
Shishapangma          | CN       | 8027 m | survey
Gyachung Kang         | NP CN    | 7952 m | survey
Gasherbrum III        | PK CN    | 7946 m | survey
Annapurna II          | NP       | 7937 m | survey
Gasherbrum IV         | PK CN    | 7932 m | survey
Himalchuli            | NP       | 7893 m | survey
Distaghil Sar         | PK       | 7885 m | survey
Ngadi Chuli           | NP       | 7871 m | survey
Nuptse                | NP       | 7861 m | survey
Khunyang Chhish       | PK       | 7823 m | survey
Masherbrum            | PK       | 7821 m | survey
Nanda Devi            | IN       | 7816 m | survey
Chomo Lonzo           | CN       | 7804 m | survey
Batura Sar            | PK       | 7795 m | survey
Kanjut Sar            | PK       | 7790 m | survey
Rakaposhi             | PK       | 7788 m | survey
Namcha Barwa          | CN       | 7782 m | survey
Kamet                 | IN       | 7756 m | survey
Dhaulagiri II         | NP       | 7751 m | survey
Jannu                 | NP       | 7711 m | survey
Tirich Mir            | PK       | 7708 m | survey
Gurla Mandhata        | CN       | 7694 m | survey
Saser Kangri I        | IN       | 7672 m | survey
Chogolisa             | PK       | 7665 m | survey
Kongur Tagh           | CN       | 7649 m | survey
Shispare              | PK       | 7611 m | survey
Gangkhar Puensum      | BT CN    | 7570 m | factbook 2026
Gongga Shan           | CN       | 7556 m | survey
Annapurna III         | NP       | 7555 m | survey
Muztagh Ata           | CN       | 7546 m | survey
Changtse              | CN       | 7543 m | survey
Kula Kangri           | CN       | 7538 m | survey
Qullai Ismoili Somoni | TJ       | 7495 m | factbook 2026
Noshaq                | AF PK    | 7492 m | factbook 2026
Jongsong Peak         | NP IN CN | 7462 m | survey
Jengish Chokusu       | KG CN    | 7439 m | factbook 2026
Kabru North           | NP IN    | 7412 m | survey
Haramosh              | PK       | 7409 m | survey
Istor-o-Nal           | PK       | 7403 m | survey
Churen Himal          | NP       | 7385 m | survey
Kirat Chuli           | NP IN    | 7362 m | survey
Chomolhari            | BT CN    | 7326 m | survey
Chamlang              | NP       | 7321 m | survey
Muztagh Tower         | PK CN    | 7276 m | survey
Putha Hiunchuli       | NP       | 7246 m | survey
Langtang Lirung       | NP       | 7227 m | survey
Annapurna South       | NP       | 7219 m | survey
Melungtse             | CN       | 7181 m | survey
Pumori                | NP CN    | 7161 m | survey
Nun                   | IN       | 7135 m | survey
Gauri Sankar          | NP CN    | 7134 m | survey
Lenin Peak            | KG TJ    | 7134 m | survey
Api                   | NP       | 7132 m | survey
Baruntse              | NP       | 7129 m | survey
Trisul                | IN       | 7120 m | survey
Korzhenevskaya Peak   | TJ       | 7105 m | survey
Saipal                | NP       | 7031 m | survey
Spantik               | PK       | 7027 m | survey
Khan Tengri           | KZ KG CN | 7010 m | factbook 2026
Machapuchare          | NP       | 6993 m | survey
Ulugh Muztagh         | CN       | 6973 m | survey
Ama Dablam            | NP       | 6812 m | survey
Kailash               | CN       | 6638 m | survey
Shivling              | IN       | 6543 m | survey
Amne Machin           | CN       | 6282 m | survey
Stok Kangri           | IN       | 6153 m | survey
Mount Damavand        | IR       | 5625 m | factbook 2026
Mount Elbrus          | RU       | 5642 m | factbook 2026
Dykh-Tau              | RU       | 5205 m | survey
Shkhara               | GE RU    | 5193 m | factbook 2026
Mount Ararat          | TR       | 5137 m | factbook 2026
Koshtan-Tau           | RU       | 5152 m | survey
Kazbek                | GE       | 5054 m | survey
Talgar Peak           | KZ       | 4979 m | survey
Puncak Jaya           | ID       | 4884 m | factbook 2026
Puncak Mandala        | ID       | 4760 m | survey
Klyuchevskaya Sopka   | RU       | 4750 m | survey
Puncak Trikora        | ID       | 4750 m | survey
Mount Wilhelm         | PG       | 4509 m | factbook 2026
Belukha               | RU KZ    | 4506 m | survey
Bazarduzu Dagi        | AZ RU    | 4466 m | factbook 2026
Khuiten Peak          | MN CN    | 4374 m | factbook 2026
Mount Giluwe          | PG       | 4368 m | survey
Adelunga Toghi        | UZ       | 4301 m | factbook 2015
Mount Kinabalu        | MY       | 4095 m | factbook 2026
Aragats               | AM       | 4090 m | factbook 2026
Mount Suphan          | TR       | 4058 m | survey
Yu Shan               | TW       | 3952 m | factbook 2026
Mount Erciyes         | TR       | 3917 m | survey
Mount Kerinci         | ID       | 3805 m | survey
Mount Fuji            | JP       | 3776 m | factbook 2026
Jabal an Nabi Shu'ayb | YE       | 3666 m | factbook 2026
Mount Rinjani         | ID       | 3726 m | survey
Semeru                | ID       | 3676 m | survey
Cheekha Dar           | IQ IR    | 3611 m | factbook 2026
Kita-dake             | JP       | 3193 m | survey
Fansipan              | VN       | 3144 m | factbook 2026
Ayrybaba              | TM UZ    | 3139 m | factbook 2026
Jabal Sawda           | SA       | 3000 m | factbook 2026 (As Sarawat range)
Qurnat as Sawda       | LB       | 3088 m | factbook 2026
Jabal Shams           | OM       | 3004 m | factbook 2026
Tatamailau            | TL       | 2963 m | factbook 2026
Mount Apo             | PH       | 2954 m | factbook 2026
Phu Bia               | LA       | 2817 m | factbook 2026
Mount Hermon          | SY LB    | 2814 m | factbook 2026
Paektu Mountain       | KP CN    | 2744 m | factbook 2026
Doi Inthanon          | TH       | 2565 m | factbook 2026
Pidurutalagala        | LK       | 2524 m | factbook 2026
Mount Olympus         | CY       | 1951 m | factbook 2026
Hallasan              | KR       | 1950 m | factbook 2026
Jabal Umm ad Dami     | JO       | 1854 m | factbook 2026
Bukit Pagon           | BN MY    | 1850 m | factbook 2026
Phnom Aural           | KH       | 1810 m | factbook 2026
Jabal Yibir           | AE       | 1527 m | factbook 2015
Mowdok Taung          | BD       | 1060 m | factbook 2026
Har Meron             | IL       | 1208 m | factbook 2015
Tall Asur             | PS       | 1022 m | factbook 2026
Tai Mo Shan           | HK       | 958 m | factbook 2026
unnamed elevation     | KW       | 300 m | factbook 2026
Coloane Alto          | MO       | 172 m | factbook 2026
Bukit Timah           | SG       | 166 m | factbook 2026
Jabal ad Dukhan       | BH       | 135 m | factbook 2026
Tuwayyir al Hamir     | QA       | 103 m | factbook 2026
unnamed, Villingili   | MV       | 5 m | factbook 2026
Gamlang Razi          | MM       | 5870 m | factbook 2026

Mont Blanc            | FR IT    | 4810 m | factbook 2026
Mt. Blanc Courmayeur  | IT       | 4748 m | factbook 2026
Dufourspitze          | CH       | 4634 m | factbook 2026
Dom                   | CH       | 4545 m | survey
Weisshorn             | CH       | 4506 m | survey
Matterhorn            | CH IT    | 4478 m | survey
Dent Blanche          | CH       | 4357 m | survey
Grand Combin          | CH       | 4314 m | survey
Finsteraarhorn        | CH       | 4274 m | survey
Jungfrau              | CH       | 4158 m | survey
Barre des Ecrins      | FR       | 4102 m | survey
Gran Paradiso         | IT       | 4061 m | survey
Piz Bernina           | CH       | 4049 m | survey
Eiger                 | CH       | 3967 m | survey
Ortler                | IT       | 3905 m | survey
Monte Viso            | IT       | 3841 m | survey
Grossglockner         | AT       | 3798 m | factbook 2026
Wildspitze            | AT       | 3768 m | survey
Pico del Teide        | ES       | 3718 m | factbook 2026
Grossvenediger        | AT       | 3657 m | survey
Mulhacen              | ES       | 3479 m | survey
Aneto                 | ES       | 3404 m | survey
Marmolada             | IT       | 3343 m | survey
Vignemale             | FR ES    | 3298 m | survey
Zugspitze             | DE AT    | 2963 m | factbook 2026
Coma Pedrosa          | AD       | 2946 m | factbook 2026
Musala                | BG       | 2925 m | factbook 2026
Mount Olympus         | GR       | 2917 m | factbook 2026
Vihren                | BG       | 2914 m | survey
Corno Grande          | IT       | 2912 m | survey
Triglav               | SI       | 2864 m | factbook 2026
Golem Korab           | AL MK    | 2764 m | factbook 2026
Maja Jezerce          | AL       | 2694 m | survey
Gjeravica             | XK       | 2656 m | factbook 2026
Gerlachovsky Stit     | SK       | 2655 m | factbook 2026
Vorder-Grauspitz      | LI CH    | 2599 m | factbook 2026
Moldoveanu            | RO       | 2544 m | factbook 2026
Bobotov Kuk           | ME       | 2522 m | factbook 2015
Rysy                  | PL SK    | 2499 m | factbook 2026
Galdhopiggen          | NO       | 2469 m | factbook 2026
Glittertind           | NO       | 2452 m | survey
Store Skagastolstind  | NO       | 2405 m | survey
Maglic                | BA ME    | 2386 m | factbook 2026
Mount Pico            | PT       | 2351 m | factbook 2026
Snohetta              | NO       | 2286 m | survey
Beerenberg            | NO       | 2277 m | factbook 2026
Midzor                | RS BG    | 2169 m | factbook 2026
Kebnekaise            | SE       | 2100 m | factbook 2026 (south peak)
Hvannadalshnukur      | IS       | 2110 m | factbook 2026
Hoverla               | UA       | 2061 m | factbook 2026
Bardarbunga           | IS       | 2009 m | survey
Torre (Serra Estrela) | PT       | 1993 m | survey
Mount Narodnaya       | RU       | 1895 m | survey
Snaefell              | IS       | 1833 m | survey
Dinara                | HR       | 1831 m | factbook 2026
Newtontoppen          | SJ       | 1717 m | factbook 2026
Herdubreid            | IS       | 1682 m | survey
Eyjafjallajokull      | IS       | 1651 m | survey
Snezka                | CZ PL    | 1602 m | factbook 2026
Hekla                 | IS       | 1491 m | survey
Ben Nevis             | GB       | 1345 m | factbook 2026
Halti                 | FI NO    | 1328 m | factbook 2026
Snowdon               | GB       | 1085 m | survey
Carrauntoohil         | IE       | 1041 m | factbook 2026
Kekes                 | HU       | 1014 m | factbook 2026
Scafell Pike          | GB       | 978 m | survey
Slaettaratindur       | FO       | 882 m | factbook 2026
Mount Scenery         | NL       | 862 m | factbook 2026
Monte Titano          | SM       | 739 m | factbook 2026
Botrange              | BE       | 694 m | factbook 2026
Snaefell (Man)        | IM       | 621 m | factbook 2026
Buurgplaatz           | LU       | 559 m | factbook 2026
Dealul Balanesti      | MD       | 430 m | factbook 2026
Rock of Gibraltar     | GI       | 426 m | factbook 2026
Dzyarzhynskaya Hara   | BY       | 346 m | factbook 2026
Suur Munamagi         | EE       | 318 m | factbook 2026
Gaizinkalns           | LV       | 312 m | factbook 2026
Aukstojas             | LT       | 294 m | factbook 2026
Ta' Dmejrek           | MT       | 253 m | factbook 2026
Mollehoj              | DK       | 171 m | factbook 2026
Les Platons           | JE       | 136 m | factbook 2026
Chemin des Revoires   | MC       | 162 m | factbook 2026 (on Mont Agel)
unnamed, Sark         | GG       | 114 m | factbook 2026
Vatican Hill          | VA       | 77 m | factbook 2026

Kilimanjaro           | TZ       | 5895 m | factbook 2026
Mount Kenya           | KE       | 5199 m | factbook 2026
Margherita Peak       | CD UG    | 5110 m | factbook 2026
Mount Meru            | TZ       | 4566 m | survey
Ras Dejen             | ET       | 4550 m | factbook 2026
Karisimbi             | RW CD    | 4519 m | factbook 2026
Mount Elgon           | UG KE    | 4321 m | survey
Toubkal               | MA       | 4165 m | factbook 2026
Mount Cameroon        | CM       | 4045 m | factbook 2026
Thabana Ntlenyana     | LS       | 3482 m | factbook 2026
Emi Koussi            | TD       | 3445 m | factbook 2026
Njesuthi              | ZA LS    | 3408 m | factbook 2015
Kinyeti               | SS       | 3187 m | factbook 2026
Jebel Marra           | SD       | 3042 m | factbook 2026
Soira                 | ER       | 3018 m | factbook 2026
Pico Basile           | GQ       | 3008 m | factbook 2026
Tahat                 | DZ       | 2908 m | factbook 2026
Sapitwa               | MW       | 3002 m | factbook 2026
Maromokotro           | MG       | 2876 m | factbook 2026
Pico do Fogo          | CV       | 2829 m | factbook 2026
Heha (Mukike Range)   | BI       | 2685 m | factbook 2026
Mount Catherine       | EG       | 2629 m | factbook 2026
Moco                  | AO       | 2620 m | factbook 2026
Konigstein            | NA       | 2573 m | factbook 2026
Mount Nyangani        | ZW       | 2592 m | factbook 2026
Monte Binga           | MZ ZW    | 2436 m | factbook 2026
Chappal Waddi         | NG       | 2419 m | factbook 2026
Shimbiris             | SO       | 2460 m | factbook 2026
Karthala              | KM       | 2360 m | factbook 2026
Mafinga Central       | ZM       | 2330 m | factbook 2026
Bikku Bitti           | LY       | 2267 m | factbook 2026
Queen Mary's Peak     | SH       | 2060 m | factbook 2026
Moussa Ali            | DJ ER ET | 2021 m | factbook 2026
Pico de Sao Tome      | ST       | 2024 m | factbook 2026
Idoukal-n-Taghes      | NE       | 2022 m | factbook 2026
Loma Mansa            | SL       | 1948 m | factbook 2026
Emlembe               | SZ ZA    | 1862 m | factbook 2026
Mount Nimba           | GN CI    | 1752 m | factbook 2026
Mont Bengoue          | GA       | 1050 m | factbook 2026
Jebel ech Chambi      | TN       | 1544 m | factbook 2026
Manyelanong Hill      | BW       | 1495 m | factbook 2026
Mont Ngaoui           | CF CM    | 1410 m | factbook 2026
Mount Wuteve          | LR       | 1447 m | factbook 2026
Hombori Tondo         | ML       | 1155 m | factbook 2026
Mont Agou             | TG       | 986 m | factbook 2026
Kediet Ijill          | MR       | 915 m | factbook 2026
Morne Seychellois     | SC       | 905 m | factbook 2026
Mont Nabeba           | CG       | 1020 m | factbook 2026
Mount Afadjato        | GH       | 885 m | factbook 2026
Mont Piton            | MU       | 828 m | factbook 2026
unnamed elevation     | EH       | 805 m | factbook 2026
Tena Kourou           | BF       | 749 m | factbook 2026
unnamed, Kotopounga   | BJ       | 675 m | factbook 2026
unnamed, Nepen Diaka  | SN       | 648 m | factbook 2026
Dongol Ronde          | GW       | 277 m | factbook 2026
unnamed elevation     | GM       | 63 m | factbook 2026

Aconcagua             | AR       | 6960 m | factbook 2026
Ojos del Salado       | CL AR    | 6893 m | factbook 2026
Monte Pissis          | AR       | 6793 m | survey
Huascaran             | PE       | 6746 m | factbook 2026
Cerro Bonete          | AR       | 6759 m | survey
Tres Cruces           | AR CL    | 6748 m | survey
Llullaillaco          | AR CL    | 6739 m | survey
Mercedario            | AR       | 6720 m | survey
Yerupaja              | PE       | 6635 m | survey
Tupungato             | AR CL    | 6570 m | survey
Sajama                | BO       | 6542 m | factbook 2026
Illimani              | BO       | 6438 m | survey
Ausangate             | PE       | 6384 m | survey
Chimborazo            | EC       | 6267 m | factbook 2026
Alpamayo              | PE       | 5947 m | survey
Cotopaxi              | EC       | 5897 m | survey
El Misti              | PE       | 5822 m | survey
Cayambe               | EC       | 5790 m | survey
Pico Cristobal Colon  | CO       | 5730 m | factbook 2026
Nevado del Huila      | CO       | 5364 m | survey
Nevado del Ruiz       | CO       | 5321 m | survey
Pico Bolivar          | VE       | 4978 m | factbook 2026
Pico Humboldt         | VE       | 4940 m | survey
Pico Bonpland         | VE       | 4883 m | survey
Fitz Roy              | AR CL    | 3405 m | survey
Cerro Torre           | AR CL    | 3128 m | survey
Pico da Neblina       | BR       | 2994 m | factbook 2026
Mount Paget           | GS       | 2934 m | factbook 2026
Pico 31 de Marco      | BR VE    | 2974 m | survey
Pico da Bandeira      | BR       | 2892 m | survey
Mount Roraima         | GY VE BR | 2835 m | factbook 2015
Pedra da Mina         | BR       | 2798 m | survey
Agulhas Negras        | BR       | 2791 m | survey
Juliana Top           | SR       | 1230 m | factbook 2026
Cerro Pero            | PY       | 842 m | factbook 2026
Mount Usborne         | FK       | 705 m | factbook 2026
Cerro Catedral        | UY       | 514 m | factbook 2026

Denali                | US       | 20310 ft | USGS 2015
Mount Logan           | CA       | 5959 m | factbook 2026
Pico de Orizaba       | MX       | 5636 m | factbook 2026
Mount Saint Elias     | US CA    | 5489 m | survey
Popocatepetl          | MX       | 5393 m | survey (SRTM)
Mount Foraker         | US       | 5304 m | survey
Iztaccihuatl          | MX       | 5230 m | survey
Mount Lucania         | CA       | 5226 m | survey
King Peak             | CA       | 5173 m | survey
Mount Steele          | CA       | 5073 m | survey
Mount Bona            | US       | 5044 m | survey
Mount Blackburn       | US       | 4996 m | survey
Mount Sanford         | US       | 4949 m | survey
Mount Vancouver       | US CA    | 4812 m | survey
Mount Fairweather     | US CA    | 4671 m | survey
Mount Whitney         | US       | 14505 ft | USGS
Mount Elbert          | US       | 14440 ft | USGS
Mount Massive         | US       | 14428 ft | USGS
Mount Harvard         | US       | 14421 ft | USGS
Mount Rainier         | US       | 14411 ft | USGS
Blanca Peak           | US       | 14351 ft | USGS
Longs Peak            | US       | 14259 ft | USGS
Mount Shasta          | US       | 14179 ft | USGS
Pikes Peak            | US       | 14115 ft | USGS
Gannett Peak          | US       | 13804 ft | USGS
Mauna Kea             | US       | 13803 ft | USGS
Grand Teton           | US       | 13775 ft | USGS
Mauna Loa             | US       | 13679 ft | USGS
Kings Peak            | US       | 13528 ft | USGS
Mount Hood            | US       | 11249 ft | USGS
Mount Mitchell        | US       | 6684 ft | USGS
Mount Washington      | US       | 6288 ft | USGS
Volcan Tajumulco      | GT       | 4220 m | factbook 2026
Mount Waddington      | CA       | 4019 m | survey
Mount Robson          | CA       | 3954 m | survey
Cerro Chirripo        | CR       | 3819 m | factbook 2026
Mount Columbia        | CA       | 3747 m | survey
Gunnbjorn Fjeld       | GL       | 3694 m | factbook 2026
Volcan Baru           | PA       | 3475 m | factbook 2026
Pico Duarte           | DO       | 3098 m | factbook 2026
Cerro Las Minas       | HN       | 2870 m | factbook 2026
Cerro El Pital        | SV HN    | 2730 m | factbook 2026
Pic la Selle          | HT       | 2674 m | factbook 2026
Mogoton               | NI HN    | 2085 m | factbook 2026
Blue Mountain Peak    | JM       | 2256 m | factbook 2026
Pico Turquino         | CU       | 1974 m | factbook 2026
Morne Diablotins      | DM       | 1447 m | factbook 2026
Cerro de Punta        | PR       | 1338 m | factbook 2026
La Soufriere          | VC       | 1234 m | factbook 2026
Doyle's Delight       | BZ       | 1124 m | factbook 2026
Mount Liamuiga        | KN       | 1156 m | factbook 2026
Soufriere Hills       | MS       | 1050 m | factbook 2026 (lava dome, 2015)
Mount Gimie           | LC       | 948 m | factbook 2026
Cerro del Aripo       | TT       | 940 m | factbook 2026
Mount St. Catherine   | GD       | 840 m | factbook 2026
Mount Sage            | VG       | 521 m | factbook 2026
Crown Mountain        | VI       | 474 m | factbook 2026
Pic Paradis           | MF       | 424 m | factbook 2026
Boggy Peak            | AG       | 402 m | factbook 2026
Mount Christoffel     | CW       | 372 m | factbook 2026
Mount Flagstaff       | SX       | 383 m | factbook 2026
Mount Hillaby         | BB       | 336 m | factbook 2026
Morne du Vitet        | BL       | 286 m | factbook 2026
Grande Montagne       | PM       | 240 m | factbook 2026
Ceru Jamanota         | AW       | 188 m | factbook 2026
Town Hill             | BM       | 79 m | factbook 2026
Crocus Hill           | AI       | 73 m | factbook 2026
Mount Alvernia        | BS       | 63 m | factbook 2026
Flamingo Hill         | TC       | 48 m | factbook 2026
The Bluff             | KY       | 50 m | factbook 2026

Aoraki/Mount Cook     | NZ       | 3724 m | factbook 2026
Mount Tasman          | NZ       | 3497 m | survey
Mount Aspiring        | NZ       | 3033 m | survey
Mount Ruapehu         | NZ       | 2797 m | survey
Mawson Peak           | HM       | 2745 m | factbook 2026
Mount Taranaki        | NZ       | 2518 m | survey
Mount Popomanaseu     | SB       | 2335 m | factbook 2026
Mont Orohena          | PF       | 2241 m | factbook 2026
Mount Kosciuszko      | AU       | 2228 m | factbook 2026
Mount Townsend        | AU       | 2209 m | survey
Mount Bogong          | AU       | 1986 m | survey
Tabwemasana           | VU       | 1877 m | factbook 2026
Mount Silisili        | WS       | 1857 m | factbook 2026
Mont Panie            | NC       | 1628 m | factbook 2026
Bartle Frere          | AU       | 1622 m | survey
Mount Ossa            | AU       | 1617 m | survey
Mount Zeil            | AU       | 1531 m | survey
Tomanivi              | FJ       | 1324 m | factbook 2026
Kao                   | TO       | 1046 m | factbook 2026
unnamed, Agrihan      | MP       | 965 m | factbook 2026
Lata Mountain         | AS       | 964 m | factbook 2026
Nanlaud               | FM       | 782 m | factbook 2026
Mont Singavi          | WF       | 522 m | factbook 2026
Te Manga              | CK       | 652 m | factbook 2026
Mount Lamlam          | GU       | 406 m | factbook 2026
Murray Hill           | CX       | 361 m | factbook 2026
Big Ridge             | PN       | 347 m | factbook 2026
Mount Bates           | NF       | 319 m | factbook 2026
Mount Ngerchelchuus   | PW       | 242 m | factbook 2026
unnamed, Banaba       | KI       | 81 m | factbook 2026
unnamed elevation     | NU       | 80 m | factbook 2026
Command Ridge         | NR       | 70 m | factbook 2026
Airik, Maloelap       | MH       | 14 m | factbook 2026
unnamed location      | TV       | 5 m | factbook 2026
unnamed location      | TK       | 5 m | factbook 2026
South Point           | CC       | 9 m | factbook 2026
Mitspe Shlagim        | IL       | 2224 m | factbook 2026 (on Mount Hermon)
Mafadi                | ZA LS    | 3450 m | factbook 2026 (Ntheledi)
Jabal Bil 'Ays        | AE       | 1905 m | factbook 2026
Khazret Sultan        | UZ TJ    | 4643 m | factbook 2026 (Xazrat Sulton Tog')
Zla Kolata            | ME AL    | 2534 m | factbook 2026
"""

# Lakes: natural lakes (and the great coastal lagoons usually counted with them) by surface
# area; reservoirs are left out. Salt and seasonal lakes carry their usual figure.
LAKES = """
Caspian Sea        | KZ TM IR AZ RU | 374000 km2 | factbook 2026
Lake Superior      | CA US    | 82100 km2 | factbook 2026
Lake Victoria      | UG KE TZ | 62940 km2 | factbook 2026
Lake Huron         | CA US    | 59600 km2 | factbook 2026
Lake Michigan      | US       | 57750 km2 | factbook 2026
Lake Tanganyika    | CD TZ BI ZM | 32000 km2 | factbook 2026
Great Bear Lake    | CA       | 31328 km2 | factbook 2026
Lake Baikal        | RU       | 31500 km2 | factbook 2026
Lake Malawi/Nyasa  | MW MZ TZ | 29600 km2 | survey (the current factbook's 22,490 km2 is not the lake's area)
Great Slave Lake   | CA       | 28568 km2 | factbook 2026
Lake Erie          | CA US    | 9910 mi2 | EPA
Lake Winnipeg      | CA       | 24387 km2 | Atlas of Canada
Lake Ontario       | CA US    | 7340 mi2 | EPA
Lake Ladoga        | RU       | 17700 km2 | survey
Lake Balkhash      | KZ       | 16400 km2 | survey
Lake Maracaibo     | VE       | 13210 km2 | survey
Lagoa dos Patos    | BR       | 10144 km2 | survey
Lake Onega         | RU       | 9700 km2 | survey
Lake Eyre          | AU       | 9690 km2 | Geoscience Australia (when full)
Lake Titicaca      | PE BO    | 8372 km2 | survey
Lake Nicaragua     | NI       | 8264 km2 | survey
Lake Athabasca     | CA       | 7935 km2 | Atlas of Canada
Reindeer Lake      | CA       | 6650 km2 | Atlas of Canada
Lake Turkana       | KE ET    | 6405 km2 | survey
Issyk-Kul          | KG       | 6236 km2 | survey
Lake Torrens       | AU       | 5745 km2 | Geoscience Australia (when full)
Lake Vänern        | SE       | 5650 km2 | survey
Nettilling Lake    | CA       | 5542 km2 | Atlas of Canada
Lake Winnipegosis  | CA       | 5374 km2 | Atlas of Canada
Lake Albert        | UG CD | 5590 km2 | factbook 2026
Lake Mweru         | CD ZM | 4350 km2 | factbook 2026
Lake Nipigon       | CA       | 4848 km2 | Atlas of Canada
Lake Manitoba      | CA       | 4624 km2 | Atlas of Canada
Lake Saimaa        | FI       | 4400 km2 | survey
Great Salt Lake    | US       | 1700 mi2 | USGS (average)
Lake Gairdner      | AU       | 4351 km2 | Geoscience Australia (when full)
Lake of the Woods  | CA US    | 4350 km2 | Atlas of Canada
Qinghai Lake       | CN | 4460 km2 | factbook 2026
Lake Khanka        | RU CN | 5010 km2 | factbook 2026
Dubawnt Lake       | CA       | 3833 km2 | Atlas of Canada
Lake Van           | TR       | 3755 km2 | survey
Lagoa Mirim        | BR UY    | 3749 km2 | survey
Lake Peipus        | EE RU    | 3555 km2 | survey
Lake Mackay        | AU       | 3494 km2 | Geoscience Australia (when full)
Uvs Lake           | MN RU    | 3350 km2 | survey
Amadjuak Lake      | CA       | 3115 km2 | Atlas of Canada
Lake Khövsgöl      | MN | 2620 km2 | factbook 2026
Tonle Sap          | KH       | 2700 km2 | Mekong River Commission (dry season)
Lake Kivu          | CD RW    | 2700 km2 | survey
Wollaston Lake     | CA       | 2681 km2 | Atlas of Canada
Lake Alakol        | KZ       | 2650 km2 | survey
Lake Iliamna       | US       | 1012 mi2 | USGS
Lake Frome         | AU | 2410 km2 | factbook 2026
Hulun Lake         | CN       | 2339 km2 | survey
Lake Mistassini    | CA       | 2335 km2 | Atlas of Canada
Lake Edward        | CD UG | 2150 km2 | factbook 2026
Nueltin Lake       | CA       | 2279 km2 | Atlas of Canada
Lake Taihu         | CN       | 2250 km2 | survey
Nam Co             | CN       | 1920 km2 | survey
Lake Okeechobee    | US | 1810 km2 | factbook 2026
Lake Vättern       | SE       | 1893 km2 | survey
Baker Lake         | CA       | 1887 km2 | Atlas of Canada
L. General Carrera | CL AR    | 1850 km2 | survey
Lac la Martre      | CA       | 1776 km2 | Atlas of Canada
Lake Kyoga         | UG       | 1720 km2 | survey
Lake Tengiz        | KZ       | 1590 km2 | survey
Lake Claire        | CA       | 1436 km2 | Atlas of Canada
Cree Lake          | CA       | 1434 km2 | Atlas of Canada
Lago Argentino     | AR       | 1415 km2 | survey
Khyargas Nuur      | MN | 1360 km2 | factbook 2026
Kasba Lake         | CA       | 1341 km2 | Atlas of Canada
Lake Beloye        | RU | 1120 km2 | factbook 2026
Lac Bienville      | CA       | 1249 km2 | Atlas of Canada
Lake Sevan         | AM       | 1242 km2 | survey
Island Lake        | CA       | 1223 km2 | Atlas of Canada
Chilika Lake       | IN       | 1165 km2 | survey (monsoon)
Lake Abaya         | ET       | 1162 km2 | survey
Lake Mälaren       | SE       | 1140 km2 | survey
Lake Toba          | ID       | 1130 km2 | survey
Lake Champlain     | US CA    | 435 mi2 | USGS
Lake St. Clair     | CA US    | 1114 km2 | survey
Lake Chapala       | MX | 1140 km2 | factbook 2026
Lago Viedma        | AR       | 1088 km2 | survey
Lake Päijänne      | FI       | 1080 km2 | survey
Lac Saint-Jean     | CA       | 1053 km2 | Atlas of Canada
Lake Managua       | NI       | 1042 km2 | survey
Lake Inari         | FI | 1000 km2 | factbook 2026
Songkhla Lake      | TH | 1290 km2 | factbook 2026
Lake Amadeus       | AU       | 1032 km2 | Geoscience Australia (when full)
Lake Topozero      | RU       | 986 km2 | survey
Lake Oulujärvi     | FI | 900 km2 | factbook 2026
Laguna de Bay      | PH       | 911 km2 | survey
Lake Pielinen      | FI | 850 km2 | factbook 2026
Rainy Lake         | CA US    | 894 km2 | survey
Lake Imandra       | RU       | 876 km2 | survey
Lake Nipissing     | CA       | 873 km2 | survey
Lake Llanquihue    | CL | 800 km2 | factbook 2026
Lake Chao          | CN       | 760 km2 | survey
Lake Simcoe        | CA       | 744 km2 | survey
Pangong Tso        | CN IN    | 700 km2 | survey
Lake Biwa          | JP       | 670 km2 | survey
Lake Yamdrok       | CN       | 638 km2 | survey
Lake Taupo         | NZ       | 616 km2 | survey
Lake Buir          | MN CN    | 615 km2 | survey
Ngoring Lake       | CN       | 610 km2 | survey
Lake Balaton       | HU       | 592 km2 | survey
Lake Izabal        | GT       | 590 km2 | survey
Lake Geneva        | CH FR    | 580 km2 | survey
Lake Towuti        | ID       | 562 km2 | survey
Nahuel Huapi       | AR       | 557 km2 | survey
Lake Chamo         | ET       | 551 km2 | survey
Lake Hazen         | CA       | 542 km2 | survey
Lake Constance     | DE CH AT | 536 km2 | survey
Hjälmaren          | SE       | 484 km2 | survey
Storsjön           | SE       | 464 km2 | survey
Becharof Lake      | US       | 453 mi2 | USGS
Lake Manasarovar   | CN       | 410 km2 | survey
Lough Neagh        | GB       | 392 km2 | survey
Lake Karakul       | TJ       | 380 km2 | survey
Lake Garda         | IT       | 370 km2 | survey
Mjosa              | NO       | 365 km2 | survey
Lake Ohrid         | MK AL    | 358 km2 | survey
Lake Te Anau       | NZ       | 344 km2 | survey
Lake Lanao         | PH       | 340 km2 | survey
Teshekpuk Lake     | US       | 315 mi2 | USGS
Lake Neusiedl      | AT HU    | 315 km2 | survey
Lake Wakatipu      | NZ       | 291 km2 | survey
Lake Siljan        | SE       | 290 km2 | survey
Loktak Lake        | IN       | 287 km2 | survey
Lake Vortsjarv     | EE       | 270 km2 | survey
Son-Kul            | KG       | 270 km2 | survey
Lake Prespa        | MK AL GR | 259 km2 | survey
Lake George        | UG       | 250 km2 | survey
Taal Lake          | PH       | 234 km2 | survey
Lake Teletskoye    | RU       | 223 km2 | survey
Lake Kasumigaura   | JP       | 220 km2 | survey
Lake Neuchâtel     | CH       | 218 km2 | survey
Lake Winnebago     | US       | 215 mi2 | USGS
Lake Maggiore      | IT CH    | 212 km2 | survey
Mille Lacs Lake    | US       | 207 mi2 | USGS
Femunden           | NO       | 204 km2 | survey
Lake Wanaka        | NZ       | 192 km2 | survey
Flathead Lake      | US       | 191 mi2 | USGS
Lake Tahoe         | US       | 191 mi2 | USGS
Lough Corrib       | IE       | 176 km2 | survey
Sea of Galilee     | IL       | 166 km2 | survey
Lake Matano        | ID       | 164 km2 | survey
Lake Como          | IT       | 146 km2 | survey
Lake Manapouri     | NZ       | 142 km2 | survey
Yellowstone Lake   | US       | 136 mi2 | USGS
Lake Atitlán       | GT       | 130 km2 | survey
Lake Trasimeno     | IT       | 128 km2 | survey
Indawgyi Lake      | MM       | 120 km2 | survey
Lough Derg         | IE       | 118 km2 | survey
Müritz             | DE       | 117 km2 | survey
Inle Lake          | MM       | 116 km2 | survey
Lake Lucerne       | CH       | 114 km2 | survey
Lake Bolsena       | IT       | 114 km2 | survey
Sniardwy           | PL       | 113 km2 | survey
Lake Inawashiro    | JP       | 103 km2 | survey
Lake Zurich        | CH       | 88 km2 | survey
Thingvallavatn     | IS       | 84 km2 | survey
Chiemsee           | DE       | 80 km2 | survey
Lake Naroch        | BY       | 80 km2 | survey
Lago de Yojoa      | HN       | 79 km2 | survey
Loch Lomond        | GB       | 71 km2 | survey
Loch Ness          | GB       | 56 km2 | survey
Lake Assal         | DJ       | 54 km2 | survey
Lagarfljot         | IS       | 53 km2 | survey
Lake Bosumtwi      | GH       | 49 km2 | survey
Lake Myvatn        | IS       | 37 km2 | survey
Crater Lake        | US       | 21 mi2 | USGS
Rara Lake          | NP       | 10.8 km2 | survey
Lake Chad          | TD CM NG NE | 1350 km2 | survey (open water, 2000s; up to 25,900 km2 in wet years)
Lake Tana          | ET       | 3600 km2 | factbook 2026
Poyang Lake        | CN       | 3350 km2 | factbook 2026 (high water)
Dongting Lake      | CN       | 3100 km2 | factbook 2026 (high water)
Lake Skadar        | ME AL    | 400 km2 | factbook 2026 (varies 370-530 km2)
Dead Sea           | IL JO PS | 605 km2 | survey (2016; the factbook's 1,020 km2 is the older extent)
Lake Urmia         | IR       | 5200 km2 | factbook 2026 (when full)
Lake Rukwa         | TZ       | 5760 km2 | factbook 2026 (when full)
Lake Bangweulu     | ZM       | 4000 km2 | factbook 2026
Aral Sea (north)   | KZ       | 3300 km2 | factbook 2026
Lake Mai-Ndombe    | CD       | 2300 km2 | factbook 2026
Lake Hammar        | IQ       | 1940 km2 | factbook 2026
Lake Zaysan        | KZ       | 1800 km2 | factbook 2026
Mar Chiquita       | AR       | 1850 km2 | factbook 2026
Siling Co          | CN       | 1860 km2 | factbook 2026
Curonian Lagoon    | LT RU    | 1620 km2 | factbook 2026
Lake Tuz           | TR       | 1640 km2 | factbook 2026 (seasonal)
Lake Pontchartrain | US       | 1620 km2 | factbook 2026
Bosten Lake        | CN       | 1380 km2 | factbook 2026
Lake Manzala       | EG       | 1360 km2 | factbook 2026
Lake Poopo         | BO       | 1340 km2 | factbook 2026 (when full)
Lake Chilwa        | MW MZ    | 1040 km2 | factbook 2026
Hongze Lake        | CN       | 2700 km2 | factbook 2026 (high water)
Tangra Yumco       | CN       | 1400 km2 | factbook 2026
Laguna de Terminos | MX       | 1550 km2 | factbook 2026
Red Lake           | US       | 1170 km2 | factbook 2026 (Upper and Lower Red Lake)
Caratasca Lagoon   | HN       | 1110 km2 | factbook 2026
Lake O'Higgins     | CL AR    | 1010 km2 | factbook 2026 (San Martin in Argentina)
Salton Sea         | US       | 950 km2 | factbook 2026
Lake Ilmen         | RU       | 982 km2 | survey
Lake Beysehir      | TR       | 650 km2 | factbook 2026
Lago Fagnano       | AR CL    | 590 km2 | factbook 2026
Lake Alexandrina   | AU       | 570 km2 | factbook 2026
Lake Upemba        | CD       | 530 km2 | factbook 2026
Lake Egirdir       | TR       | 520 km2 | factbook 2026
Lake Tumba         | CD       | 500 km2 | factbook 2026
Lake Enriquillo    | DO       | 500 km2 | factbook 2026 (varies)
Lake Abbe          | DJ ET    | 780 km2 | factbook 2026 (Abhe Bad)
Aby Lagoon         | CI       | 780 km2 | factbook 2026
Lake Murray        | PG       | 647 km2 | survey
Lake Ziway         | ET       | 485 km2 | survey
Lake Valencia      | VE       | 370 km2 | survey
Lake Junin         | PE       | 530 km2 | survey
Wular Lake         | IN       | 190 km2 | survey
Lake Naivasha      | KE       | 139 km2 | survey
Har Us Nuur        | MN       | 1760 km2 | factbook 2026
Lake Chany         | RU       | 2500 km2 | factbook 2026 (varies 1,400-2,600 km2)
Selawik Lake       | US       | 1400 km2 | factbook 2026
"""

# Rivers: by the length of the river or river system named; each with the countries it flows
# through or along, those with the longest stretches first when there are more than four.
RIVERS = """
Nile                   | EG SD SS UG | 6650 km | factbook 2026
Amazon                 | BR PE CO    | 6436 km | factbook 2026
Mississippi-Missouri   | US          | 6275 km | factbook 2026
Yenisey-Angara         | RU MN       | 5539 km | factbook 2026
Ob-Irtysh              | RU KZ CN    | 5410 km | factbook 2026
Yangtze                | CN          | 6300 km | factbook 2026
Yellow (Huang He)      | CN          | 5464 km | factbook 2026
Amur                   | RU CN MN    | 4444 km | factbook 2026
Lena                   | RU          | 4400 km | factbook 2026
Congo                  | CD CG AO ZM | 4700 km | factbook 2026
Parana                 | BR AR PY    | 4880 km | survey
Mekong                 | CN LA TH KH VN MM | 4350 km | Britannica
Irtysh                 | KZ RU CN    | 4248 km | survey
Mackenzie              | CA          | 4241 km | Atlas of Canada
Niger                  | ML NG NE GN BJ | 4200 km | survey
Murray-Darling         | AU          | 3672 km | Geoscience Australia
Ob                     | RU          | 3650 km | survey
Volga                  | RU          | 3531 km | survey
Madeira-Mamore         | BR BO       | 3250 km | survey
Indus                  | PK IN CN    | 3610 km | factbook 2026
Syr Darya              | KZ UZ KG TJ | 3078 km | survey
Saint Lawrence         | CA US       | 3058 km | factbook 2026
Lower Tunguska         | RU          | 2989 km | survey
Sao Francisco          | BR          | 2914 km | survey
Brahmaputra            | CN IN BD    | 3969 km | factbook 2026
Danube                 | RO DE RS BG HU AT HR SK UA MD | 2850 km | survey
Japura (Caqueta)       | CO BR       | 2820 km | survey
Euphrates              | TR SY IQ    | 2800 km | survey
Vilyuy                 | RU          | 2650 km | survey
Tocantins              | BR          | 2450 km | survey
Paraguay               | BR PY AR BO | 2621 km | survey
Zambezi                | ZM MZ ZW AO NA BW | 2740 km | factbook 2026
Nelson-Saskatchewan    | CA          | 2575 km | Atlas of Canada
Amu Darya              | TM UZ TJ AF | 2620 km | factbook 2026
Ganges                 | IN BD | 2704 km | factbook 2026
Murray                 | AU          | 2508 km | Geoscience Australia
Ishim                  | KZ RU       | 2450 km | survey
Ural                   | RU KZ       | 2428 km | survey
Pearl (Xi Jiang)       | CN VN | 2200 km | factbook 2026
Missouri               | US          | 2540 mi | USGS
Mississippi            | US          | 2340 mi | USGS
Olenyok                | RU          | 2292 km | survey
Aldan                  | RU          | 2273 km | survey
Ubangi-Uele            | CD CF CG    | 2270 km | survey
Rio Negro              | BR CO VE    | 2250 km | survey
Dnieper                | UA BY RU | 2287 km | factbook 2026
Orange                 | ZA NA LS | 2092 km | factbook 2026
Irrawaddy              | MM          | 2809 km | factbook 2026
Kasai                  | CD AO       | 2153 km | survey
Orinoco                | VE CO       | 2140 km | survey
Kolyma                 | RU          | 2129 km | survey
Tarim                  | CN          | 2030 km | survey
Yukon                  | US CA       | 1980 mi | USGS
Songhua                | CN          | 1927 km | survey
Peace                  | CA          | 1923 km | Atlas of Canada
Rio Grande             | US MX       | 1900 mi | USGS
Don                    | RU          | 1870 km | survey
Podkamennaya Tunguska  | RU          | 1865 km | survey
Tigris                 | IQ TR SY | 1950 km | factbook 2026
Uruguay                | BR AR UY | 1610 km | factbook 2026
Vitim                  | RU          | 1837 km | survey
Putumayo (Ica)         | CO PE BR EC | 1813 km | survey
Pechora                | RU          | 1809 km | survey
Kama                   | RU          | 1805 km | survey
Angara                 | RU          | 1779 km | survey
Ucayali                | PE          | 1771 km | survey
Limpopo                | MZ ZA BW ZW | 1750 km | survey
Maranon                | PE          | 1737 km | survey
Indigirka              | RU          | 1726 km | survey
Argun                  | CN RU       | 1620 km | survey
Churchill              | CA          | 1609 km | Atlas of Canada
Okavango               | AO NA BW    | 1600 km | survey
Tobol                  | KZ RU       | 1591 km | survey
Magdalena              | CO          | 1528 km | survey
Oka                    | RU          | 1500 km | survey
Volta                  | GH BF | 1600 km | factbook 2026
Murrumbidgee           | AU          | 1485 km | Geoscience Australia
Darling                | AU | 1545 km | factbook 2026
Arkansas               | US          | 1460 mi | USGS
Godavari               | IN          | 1465 km | survey
Colorado               | US MX       | 1450 mi | USGS
Blue Nile              | ET SD | 1600 km | factbook 2026
Sutlej                 | IN PK CN | 1372 km | factbook 2026
Lachlan                | AU | 1339 km | factbook 2026
Ili                    | KZ CN       | 1439 km | survey
Belaya                 | RU          | 1430 km | survey
Benue                  | NG CM       | 1400 km | survey
Chari                  | TD CF CM    | 1400 km | survey
Krishna                | IN          | 1400 km | survey
South Saskatchewan     | CA          | 1392 km | Atlas of Canada
Yamuna                 | IN          | 1376 km | survey
Fraser                 | CA          | 1375 km | Atlas of Canada
Kura                   | AZ GE TR    | 1364 km | survey
Dniester               | UA MD | 1411 km | factbook 2026
Vyatka                 | RU          | 1314 km | survey
Narmada                | IN          | 1312 km | survey
Cooper Creek           | AU | 1113 km | factbook 2026
Red                    | US          | 1290 mi | USGS
North Saskatchewan     | CA          | 1287 km | Atlas of Canada
Brazos                 | US          | 1280 mi | USGS
Ottawa                 | CA          | 1271 km | Atlas of Canada
Columbia               | US CA       | 1243 mi | USGS
Rhine                  | DE CH NL FR AT LI | 1233 km | survey
Athabasca              | CA          | 1231 km | Atlas of Canada
Ogooue                 | GA CG       | 1200 km | survey
Anadyr                 | RU          | 1150 km | survey
Red (Hong)             | VN CN       | 1149 km | survey
Helmand                | AF IR       | 1150 km | survey
Kapuas                 | ID          | 1143 km | survey
Gambia                 | SN GM GN | 1094 km | factbook 2026
Desna                  | RU UA       | 1130 km | survey
Sepik                  | PG ID       | 1126 km | survey
Pilcomayo              | BO PY AR    | 1125 km | survey
Liard                  | CA          | 1115 km | Atlas of Canada
Colorado (Argentina)   | AR          | 1114 km | survey
Hari                   | AF TM IR    | 1100 km | survey
Elbe                   | DE CZ       | 1094 km | survey
Senegal                | SN MR ML GN | 1086 km | survey
Ghaghara (Karnali)     | IN NP CN    | 1080 km | survey
Napo                   | EC PE       | 1075 km | survey
Aras                   | AZ IR AM TR | 1072 km | survey
Chu                    | KZ KG       | 1067 km | survey
Bermejo                | AR BO       | 1060 km | survey
Snake                  | US          | 1040 mi | USGS
Kuskokwim              | US          | 724 mi | USGS
Cunene                 | AO NA       | 1050 km | survey
Fly                    | PG ID       | 1050 km | survey
Vistula                | PL          | 1047 km | survey
Apure                  | VE          | 1038 km | survey
Selenga                | MN RU       | 1024 km | survey
Daugava                | LV BY RU    | 1020 km | survey
Essequibo              | GY          | 1014 km | survey
Tagus                  | ES PT       | 1007 km | survey
Loire                  | FR          | 1006 km | survey
Tana (Kenya)           | KE          | 1000 km | survey
Usumacinta             | MX GT       | 1000 km | survey
Meta                   | CO VE       | 1000 km | survey
Platte                 | US          | 990 mi | USGS
Sava                   | HR BA RS SI | 990 km | survey
Ohio-Allegheny         | US          | 1310 mi | USGS
Back                   | CA          | 974 km | Atlas of Canada
Tisza                  | HU RS UA RO | 966 km | survey
Cuanza                 | AO          | 960 km | survey
Prut                   | MD RO UA    | 953 km | survey
Caroni                 | VE          | 952 km | survey
Karun                  | IR          | 950 km | survey
Neman                  | LT BY RU    | 937 km | survey
Ebro                   | ES          | 930 km | survey
Pecos                  | US          | 926 mi | USGS
Meuse                  | FR BE NL    | 925 km | survey
Sanaga                 | CM          | 918 km | survey
Canadian               | US          | 906 mi | USGS
Thelon                 | CA          | 904 km | Atlas of Canada
Douro                  | PT ES       | 897 km | survey
Zeravshan              | UZ TJ       | 877 km | survey
Mahanadi               | IN          | 858 km | survey
Oder                   | PL DE CZ    | 854 km | survey
Murghab                | TM AF       | 852 km | survey
Guadiana               | ES PT       | 829 km | survey
Rhone                  | FR CH       | 813 km | survey
Southern Bug           | UA          | 806 km | survey
Kaveri                 | IN          | 800 km | survey
Ruvuma                 | TZ MZ       | 800 km | survey
Yalu                   | CN KP       | 790 km | survey
Mures                  | RO HU       | 789 km | survey
Seine                  | FR          | 777 km | survey
Pripyat                | BY UA       | 761 km | survey
Drava                  | HR AT SI HU | 749 km | survey
Green                  | US          | 730 mi | survey
Siret                  | RO UA       | 726 km | survey
Courantyne             | SR GY       | 724 km | survey
Kosi                   | NP IN CN    | 720 km | survey
Kabul                  | AF PK       | 700 km | survey
Yellowstone            | US          | 692 mi | USGS
Cumberland             | US          | 688 mi | survey
Coco (Segovia)         | HN NI       | 680 km | survey
Guadalquivir           | ES          | 657 km | survey
Po                     | IT          | 652 km | survey
Tennessee              | US          | 652 mi | survey
Gandaki                | NP IN       | 630 km | survey
Glomma                 | NO          | 621 km | survey
Olt                    | RO          | 615 km | survey
Maroni                 | SR GF       | 612 km | survey
Rufiji                 | TZ          | 600 km | survey
Orontes                | SY TR LB    | 571 km | survey
Rajang                 | MY          | 563 km | survey
Kinabatangan           | MY          | 560 km | survey
Kemijoki               | FI          | 550 km | survey
Moselle                | FR DE LU    | 544 km | survey
Garonne                | FR ES       | 529 km | survey
Main                   | DE          | 527 km | survey
Torne                  | SE FI       | 522 km | survey
Tumen                  | CN KP RU    | 521 km | survey
Dalalven               | SE          | 520 km | survey
Inn                    | AT DE CH    | 517 km | survey
Nakdong                | KR          | 506 km | survey
Cagayan                | PH          | 505 km | survey
Han                    | KR          | 494 km | survey
Maritsa                | BG GR TR    | 480 km | survey
Klaralven              | SE NO       | 460 km | survey
Weser                  | DE          | 452 km | survey
Sacramento             | US          | 447 mi | USGS
Susquehanna            | US          | 444 mi | USGS
Waikato                | NZ          | 425 km | survey
Lempa                  | SV HN GT    | 422 km | survey
Struma                 | BG GR       | 415 km | survey
Tiber                  | IT          | 406 km | survey
Shire                  | MW MZ       | 402 km | survey
Vardar                 | MK GR       | 388 km | survey
Potomac                | US          | 383 mi | USGS
Chao Phraya            | TH          | 372 km | survey
Shinano                | JP          | 367 km | survey
Tana (Teno)            | NO FI       | 361 km | survey
Shannon                | IE          | 360 km | survey
Severn                 | GB          | 354 km | survey
Scheldt                | BE FR NL    | 350 km | survey
Thames                 | GB          | 346 km | survey
Clutha                 | NZ          | 338 km | survey
Drin                   | AL          | 335 km | survey
Tone                   | JP          | 322 km | survey
Hudson                 | US          | 315 mi | USGS
Ishikari               | JP          | 268 km | survey
Jordan                 | IL JO PS    | 251 km | survey
Thjorsa                | IS          | 230 km | survey
Jokulsa a Fjollum      | IS          | 206 km | survey
Salween                | CN MM TH    | 3060 km | factbook 2026
Purus                  | BR PE       | 3211 km | survey (ANA, Brazil)
Jurua                  | BR PE       | 3283 km | survey (ANA, Brazil)
Xingu                  | BR          | 2275 km | survey
Tapajos                | BR          | 1992 km | survey
Shebelle               | ET SO       | 1820 km | survey
Juba                   | SO ET KE    | 1658 km | survey
Chindwin               | MM          | 1158 km | factbook 2026
Mun                    | TH          | 1162 km | factbook 2026
Draa                   | MA DZ       | 1100 km | factbook 2026
Chenab                 | IN PK       | 1086 km | factbook 2026
Vaal                   | ZA          | 1210 km | factbook 2026
Flinders               | AU          | 1004 km | factbook 2026
Northern Dvina         | RU          | 744 km | survey
Huai                   | CN          | 1000 km | survey
Araguaia               | BR          | 2627 km | survey (ANA, Brazil)
Guaviare               | CO          | 1497 km | survey
Beni                   | BO          | 1113 km | survey
Liao                   | CN          | 1345 km | survey
Awash                  | ET          | 1200 km | survey
Atbara                 | ET SD ER    | 805 km | survey
Vychegda               | RU          | 1130 km | survey
Mezen                  | RU          | 966 km | survey
Diamantina             | AU          | 941 km | Geoscience Australia
Jhelum                 | PK IN       | 725 km | survey
Mamberamo              | ID          | 670 km | survey
Adige                  | IT          | 410 km | survey
Mahaweli               | LK          | 335 km | survey
Colorado (Texas)       | US          | 862 mi | survey
"""

# Islands: by area; "(g)" marks an island group, counted whole beside its largest islands.
ISLANDS = """
Greenland        | GL       | 2166086 km2 | factbook 2015
New Guinea       | PG ID    | 785753 km2 | factbook 2015
Borneo           | ID MY BN | 751929 km2 | factbook 2015
Madagascar       | MG       | 587713 km2 | factbook 2015
Baffin Island    | CA       | 507451 km2 | factbook 2015
Sumatra          | ID       | 472784 km2 | factbook 2015
Honshu           | JP       | 227963 km2 | factbook 2015
Victoria Island  | CA       | 217291 km2 | factbook 2015
Great Britain    | GB       | 209331 km2 | factbook 2015
Ellesmere Island | CA       | 196236 km2 | factbook 2015
Sulawesi         | ID       | 180681 km2 | survey
South Island     | NZ       | 150437 km2 | survey
Java             | ID       | 138794 km2 | survey
North Island     | NZ       | 113729 km2 | survey
Luzon            | PH       | 109965 km2 | survey
Newfoundland     | CA       | 108860 km2 | survey
Cuba             | CU       | 104556 km2 | survey
Iceland          | IS       | 101826 km2 | survey
Mindanao         | PH       | 97530 km2 | survey
Ireland          | IE GB    | 84421 km2 | survey
Hokkaido         | JP       | 77981 km2 | survey
Hispaniola       | DO HT    | 73929 km2 | survey
Sakhalin         | RU       | 72492 km2 | survey
Banks Island     | CA       | 70028 km2 | survey
Sri Lanka        | LK       | 65268 km2 | survey
Tasmania         | AU       | 64519 km2 | survey
Svalbard (g)     | SJ       | 61022 km2 | survey
Devon Island     | CA       | 55247 km2 | survey
Tierra del Fuego | AR CL    | 47992 km2 | survey
Severny Island   | RU       | 47079 km2 | survey
Axel Heiberg     | CA       | 43178 km2 | survey
Melville Island  | CA       | 42149 km2 | survey
Southampton      | CA       | 41214 km2 | survey
Marajo           | BR       | 40100 km2 | survey
Spitsbergen      | SJ       | 37673 km2 | survey
Kyushu           | JP       | 36782 km2 | survey
Taiwan           | TW       | 35883 km2 | survey
New Britain      | PG       | 35145 km2 | survey
Prince of Wales  | CA       | 33339 km2 | survey
Yuzhny Island    | RU       | 33246 km2 | survey
Hainan           | CN       | 33210 km2 | survey
Vancouver Island | CA       | 31285 km2 | survey
Timor            | TL ID    | 30777 km2 | survey
Sicily           | IT       | 25711 km2 | survey
Somerset Island  | CA       | 24786 km2 | survey
Sardinia         | IT       | 23949 km2 | survey
Kotelny Island   | RU       | 23165 km2 | survey
Bananal          | BR       | 19162 km2 | survey
Shikoku          | JP       | 18800 km2 | survey
Halmahera        | ID       | 17780 km2 | survey
Seram            | ID       | 17100 km2 | survey
Hawaiian Is. (g) | US       | 16636 km2 | survey
New Caledonia    | NC       | 16648 km2 | survey
Bathurst Island  | CA       | 16042 km2 | survey
Prince Patrick   | CA       | 15848 km2 | survey
Sumbawa          | ID       | 15448 km2 | survey
Nordaustlandet   | SJ       | 14443 km2 | survey
Oct. Revolution  | RU       | 14170 km2 | survey
Bahamas (g)      | BS       | 13880 km2 | survey
Flores           | ID       | 13540 km2 | survey
King William I.  | CA       | 13111 km2 | survey
Samar            | PH       | 13080 km2 | survey
Negros           | PH       | 13074 km2 | survey
Palawan          | PH       | 12189 km2 | survey
Panay            | PH       | 12011 km2 | survey
Bangka           | ID       | 11910 km2 | survey
Ellef Ringnes    | CA       | 11295 km2 | survey
Bolshevik Island | RU       | 11206 km2 | survey
Sumba            | ID       | 11153 km2 | survey
Bylot Island     | CA       | 11067 km2 | survey
Jamaica          | JM       | 10911 km2 | survey
Mindoro          | PH       | 10571 km2 | survey
Kuril Is. (g)    | RU       | 10503 km2 | survey
Hawaii           | US       | 10432 km2 | survey
Viti Levu        | FJ       | 10388 km2 | survey
Cape Breton      | CA       | 10311 km2 | survey
Buru             | ID       | 9505 km2 | survey
Bougainville     | PG       | 9318 km2 | survey
Kodiak           | US       | 9311 km2 | survey
Cyprus           | CY       | 9251 km2 | survey
Komsomolets      | RU       | 9006 km2 | survey
Puerto Rico      | PR       | 8870 km2 | survey
Corsica          | FR       | 8680 km2 | survey
Disko Island     | GL       | 8578 km2 | survey
Chiloe           | CL       | 8394 km2 | survey
Crete            | GR       | 8336 km2 | survey
Galapagos (g)    | EC       | 8010 km2 | survey
Anticosti        | CA       | 7943 km2 | survey
Wrangel Island   | RU       | 7600 km2 | survey
Canary Is. (g)   | ES       | 7447 km2 | survey
Leyte            | PH       | 7368 km2 | survey
Zealand          | DK       | 7031 km2 | survey
Cornwallis Is.   | CA       | 6995 km2 | survey
Prince of Wales  | US       | 6675 km2 | survey
East Falkland    | FK       | 6605 km2 | survey
Andaman Is. (g)  | IN       | 6408 km2 | survey
Graham Island    | CA       | 6361 km2 | survey
Novaya Sibir     | RU       | 6200 km2 | survey
Andros           | BS       | 5957 km2 | survey
Melville (Aus.)  | AU       | 5786 km2 | survey
Bali             | ID       | 5780 km2 | survey
Nias             | ID       | 5625 km2 | survey
Prince Edward I. | CA       | 5620 km2 | survey
Vanua Levu       | FJ       | 5587 km2 | survey
Coats Island     | CA       | 5498 km2 | survey
Chichagof        | US       | 5305 km2 | survey
Guadalcanal      | SB       | 5302 km2 | survey
Amund Ringnes    | CA       | 5255 km2 | survey
Edgeoya          | SJ       | 5073 km2 | survey
Mackenzie King   | CA       | 5048 km2 | survey
Balearic Is. (g) | ES       | 4992 km2 | survey
Trinidad         | TT       | 4768 km2 | survey
Lombok           | ID       | 4725 km2 | survey
St. Lawrence I.  | US       | 4640 km2 | survey
West Falkland    | FK       | 4532 km2 | survey
Belitung         | ID       | 4478 km2 | survey
Cebu             | PH       | 4468 km2 | survey
Kangaroo Island  | AU       | 4405 km2 | survey
Malaita          | SB       | 4307 km2 | survey
Admiralty Island | US       | 4264 km2 | survey
Baranof Island   | US       | 4162 km2 | survey
Espiritu Santo   | VU       | 3956 km2 | survey
Bohol            | PH       | 3821 km2 | survey
Euboea           | GR       | 3684 km2 | survey
Mallorca         | ES       | 3640 km2 | survey
Long Island      | US       | 3629 km2 | survey
Socotra          | YE       | 3625 km2 | survey
Kolguyev         | RU       | 3495 km2 | survey
Vaygach          | RU       | 3383 km2 | survey
Masbate          | PH       | 3268 km2 | survey
Iturup           | RU       | 3200 km2 | survey
Western Is. (g)  | GB       | 3071 km2 | survey
Gotland          | SE       | 2994 km2 | survey
Funen            | DK       | 2984 km2 | survey
Saaremaa         | EE       | 2673 km2 | survey
Azores (g)       | PT       | 2351 km2 | survey
Groote Eylandt   | AU       | 2285 km2 | survey
Isle of Youth    | CU       | 2204 km2 | survey
Hinnoya          | NO       | 2204 km2 | survey
Lewis and Harris | GB       | 2179 km2 | survey
Tenerife         | ES       | 2034 km2 | survey
Bioko            | GQ       | 2017 km2 | survey
Maui             | US       | 1883 km2 | survey
Mauritius        | MU       | 1865 km2 | survey
Jeju             | KR       | 1846 km2 | survey
Fraser Island    | AU       | 1840 km2 | survey
Savai'i          | WS       | 1694 km2 | survey
Zanzibar         | TZ       | 1666 km2 | survey
Skye             | GB       | 1656 km2 | survey
Lesbos           | GR       | 1633 km2 | survey
Senja            | NO       | 1586 km2 | survey
Oahu             | US       | 1545 km2 | survey
Qeshm            | IR       | 1491 km2 | survey
Shetland (g)     | GB       | 1466 km2 | survey
Rhodes           | GR       | 1401 km2 | survey
Faroe Is. (g)    | FO       | 1399 km2 | survey
Grand Bahama     | BS       | 1373 km2 | survey
Chongming        | CN       | 1267 km2 | survey
Okinawa          | JP       | 1207 km2 | survey
Upolu            | WS       | 1125 km2 | survey
Tahiti           | PF       | 1045 km2 | survey
Margarita        | VE       | 1020 km2 | survey
Hiiumaa          | EE       | 989 km2 | survey
Pemba            | TZ       | 988 km2 | survey
Sado             | JP       | 855 km2 | survey
Sao Tome         | ST       | 854 km2 | survey
Langoya          | NO       | 850 km2 | survey
Singapore        | SG       | 710 km2 | survey
Anglesey         | GB       | 714 km2 | survey
Tsushima         | JP       | 696 km2 | survey
Bahrain          | BH       | 590 km2 | survey
Phu Quoc         | VN       | 574 km2 | survey
Barbados         | BB       | 430 km2 | survey
Isle of Wight    | GB       | 380 km2 | survey
Tobago           | TT       | 300 km2 | survey
Tongatapu        | TO       | 260 km2 | survey
Malta            | MT       | 246 km2 | survey
Mahe             | SC       | 157 km2 | survey
Gozo             | MT       | 67 km2 | survey
"""

# Waterfalls: by total drop; name | source (the water feeding the fall) | country | drop.
# A fall on a border has a row for each country, as the record names only one; "?" marks
# a drop no source gives.
WATERFALLS = """
Angel Falls               | Churun River    | VE | 3212 ft | World Waterfall Database
Tugela Falls              | Tugela River    | ZA | 3110 ft | World Waterfall Database
Tres Hermanas Falls       | Cutivireni      | PE | 3000 ft | World Waterfall Database
Olo'upena Falls (Hawaii)  | (unnamed)       | US | 2953 ft | World Waterfall Database
Yumbilla Falls            | (unnamed)       | PE | 2938 ft | World Waterfall Database
Vinnufossen               | Vinnu           | NO | 2822 ft | World Waterfall Database
Pu'uka'oku Falls (Hawaii) | (unnamed)       | US | 2756 ft | World Waterfall Database
James Bruce Falls (BC)    | (unnamed)       | CA | 2755 ft | World Waterfall Database
Browne Falls              | Browne Lake     | NZ | 2744 ft | World Waterfall Database
Ramnefjellsfossen         | Ramnefjell ice  | NO | 2685 ft | World Waterfall Database
Waihilau Falls (Hawaii)   | Waihilau Stream | US | 2600 ft | World Waterfall Database
Colonial Creek Falls (WA) | Colonial Creek  | US | 2584 ft | World Waterfall Database
Mongefossen               | Monga           | NO | 2535 ft | World Waterfall Database
Gocta Cataracts           | Cocahuayco      | PE | 2532 ft | World Waterfall Database
Mutarazi Falls            | Mutarazi River  | ZW | 2499 ft | World Waterfall Database
Kjelsfossen               | (unnamed)       | NO | 2477 ft | World Waterfall Database
Johannesburg Falls (WA)   | (glacier melt)  | US | 2465 ft | World Waterfall Database
Yosemite Falls (Calif.)   | Yosemite Creek  | US | 2425 ft | USGS / NPS
Mardalsfossen             | Mardola         | NO | 705 m | World Waterfall Database
Cuquenan Falls            | Cuquenan River  | VE | 674 m | World Waterfall Database
Langfossen                | (unnamed)       | NO | 612 m | World Waterfall Database
Sutherland Falls          | Lake Quill      | NZ | 580 m | World Waterfall Database
Ribbon Fall (Calif.)      | Ribbon Creek    | US | 1612 ft | NPS
Giessbach Falls           | Giessbach       | CH | 500 m | survey
Rothbachfall              | Rothbach        | DE | 470 m | survey
Kunchikal Falls           | Varahi River    | IN | 455 m | survey
Piedra Volada (Chihuahua) | (seasonal)      | MX | 453 m | survey
Della Falls (BC)          | Drinkwater Cr.  | CA | 440 m | World Waterfall Database
Gavarnie Falls            | Gave de Pau     | FR | 422 m | survey
Seven Sisters             | (snowmelt)      | NO | 410 m | survey
Krimml Falls              | Krimmler Ache   | AT | 380 m | survey
Takakkaw Falls (BC)       | Daly Glacier    | CA | 373 m | Parks Canada
Shomyo Falls              | Shomyo River    | JP | 350 m | survey
Gastein Falls             | Gasteiner Ache  | AT | 341 m | survey
Nohkalikai Falls          | (rainfall)      | IN | 340 m | survey
Cachoeira da Fumaca       | (seasonal)      | BR | 340 m | survey
Shannon Falls (BC)        | Shannon Creek   | CA | 335 m | survey
Serio Falls               | Serio River     | IT | 315 m | survey
Dudhsagar Falls (Goa)     | Mandovi River   | IN | 310 m | survey
Tyssestrengene            | Tysso           | NO | 300 m | survey
Staubbach Falls           | Staubbach       | CH | 297 m | survey
Vettisfossen              | Morka-Koldola   | NO | 275 m | survey
Wallaman Falls (Qld)      | Stony Creek     | AU | 268 m | Queensland Parks
Jog Falls (Karnataka)     | Sharavathi      | IN | 253 m | survey
Reichenbach Falls         | Rychenbach      | CH | 250 m | survey
Basaseachic Falls         | Basaseachic R.  | MX | 246 m | survey
Kalambo Falls             | Kalambo River   | ZM | 235 m | survey
Kalambo Falls             | Kalambo River   | TZ | 235 m | survey
Amicalola Falls (Georgia) | Amicalola Creek | US | 729 ft | survey
Kaieteur Falls            | Potaro River    | GY | 226 m | survey
Jim Jim Falls (NT)        | Jim Jim Creek   | AU | 200 m | survey
Ellenborough Falls (NSW)  | Ellenborough R. | AU | 200 m | survey
Eas a' Chual Aluinn       | (unnamed)       | GB | 200 m | survey
Glymur                    | Botnsa          | IS | 198 m | survey
Maletsunyane Falls        | Maletsunyane R. | LS | 192 m | survey
Wentworth Falls (NSW)     | Jamison Creek   | AU | 187 m | survey
Voringsfossen             | Bjoreio         | NO | 182 m | survey
Helmcken Falls (BC)       | Murtle River    | CA | 141 m | survey
Multnomah Falls (Oregon)  | Multnomah Creek | US | 620 ft | survey
Bridalveil Fall (Calif.)  | Bridalveil Cr.  | US | 620 ft | NPS
Nevada Fall (Calif.)      | Merced River    | US | 594 ft | NPS
Itiquira Falls            | Itiquira River  | BR | 168 m | survey
Cascata delle Marmore     | Velino River    | IT | 165 m | survey
Latefossen                | (unnamed)       | NO | 165 m | survey
Triberg Falls             | Gutach          | DE | 163 m | survey
Bowen Falls               | Bowen River     | NZ | 162 m | survey
Tequendama Falls          | Bogota River    | CO | 157 m | survey
Stirling Falls            | (unnamed)       | NZ | 155 m | survey
Akaka Falls (Hawaii)      | Kolekole Stream | US | 442 ft | survey
Ilya Muromets Falls       | (unnamed)       | RU | 141 m | survey
Trummelbach Falls         | Trummelbach     | CH | 140 m | survey
Nachi Falls               | Nachi River     | JP | 133 m | survey
Caracol Falls             | Caracol Stream  | BR | 131 m | survey
Hengifoss                 | Hengifossa      | IS | 128 m | survey
Ruacana Falls             | Kunene River    | NA | 124 m | survey
Haifoss                   | Fossa           | IS | 122 m | survey
Powerscourt Waterfall     | Dargle River    | IE | 121 m | survey
Sipiso-piso Falls         | (unnamed)       | ID | 120 m | survey
Ouzoud Falls              | Ouzoud River    | MA | 110 m | survey
Victoria Falls            | Zambezi River   | ZM | 108 m | survey
Victoria Falls            | Zambezi River   | ZW | 108 m | survey
Salto Aponguao            | Aponguao River  | VE | 105 m | survey
Rjukanfossen              | Mana            | NO | 104 m | survey
Uchan-su Falls            | Uchan-su        | UA | 98 m | survey
Maria Cristina Falls      | Agus River      | PH | 98 m | survey
Kegon Falls               | Daiya River     | JP | 97 m | survey
Vernal Fall (Calif.)      | Merced River    | US | 317 ft | NPS
Virginia Falls (NWT)      | South Nahanni   | CA | 96 m | Parks Canada
Howick Falls              | Umgeni River    | ZA | 95 m | survey
Lower Falls (Wyoming)     | Yellowstone R.  | US | 308 ft | NPS
Njupeskar                 | Njupan          | SE | 93 m | survey
Montmorency Falls         | Montmorency R.  | CA | 83 m | survey
Iguazu Falls              | Iguazu River    | AR | 82 m | survey
Iguazu Falls              | Iguazu River    | BR | 82 m | survey
Snoqualmie Falls (WA)     | Snoqualmie R.   | US | 268 ft | survey
Pailon del Diablo         | Pastaza River   | EC | 80 m | survey
Huangguoshu Falls         | Baishui River   | CN | 78 m | survey
Plitvice (Veliki slap)    | Plitvica        | HR | 78 m | survey
Savica Falls              | Savica          | SI | 78 m | survey
Golling Falls             | Schwarzbach     | AT | 75 m | survey
Detian Falls              | Quay Son River  | CN | 70 m | survey
Ban Gioc Falls            | Quay Son River  | VN | 70 m | survey
Shoshone Falls (Idaho)    | Snake River     | US | 212 ft | survey
Skogafoss                 | Skoga           | IS | 60 m | survey
Seljalandsfoss            | Seljalandsa     | IS | 60 m | survey
Palouse Falls (WA)        | Palouse River   | US | 198 ft | survey
Augrabies Falls           | Orange River    | ZA | 56 m | survey
Niagara Falls (Ontario)   | Niagara River   | CA | 51 m | survey
Niagara Falls (New York)  | Niagara River   | US | 51 m | survey
Steinsdalsfossen          | Fosselva        | NO | 50 m | survey
Blue Nile Falls           | Blue Nile       | ET | 45 m | survey
Dettifoss                 | Jokulsa a Fj.   | IS | 44 m | survey
Murchison Falls           | Victoria Nile   | UG | 43 m | survey
Kakabeka Falls (Ontario)  | Kaministiquia   | CA | 40 m | survey
Duden Falls               | Duden River     | TR | 40 m | survey
Epupa Falls               | Kunene River    | NA | 37 m | survey
Salto del Laja            | Laja River      | CL | 35 m | survey
Gullfoss                  | Hvita           | IS | 32 m | survey
Rhine Falls               | Rhine           | CH | 23 m | survey
Khone Phapheng Falls      | Mekong          | LA | 21 m | survey
Hukou Falls               | Yellow River    | CN | 20 m | survey
Kivach Falls              | Suna River      | RU | 11 m | survey
"""

# Impact craters: confirmed impact structures by diameter (km); the last figure is the number
# of impact craters of the structure (more than one for a crater field).
CRATERS = """
Vredefort        | ZA | 300   | 1 | Earth Impact Database (original rim)
Chicxulub        | MX | 150   | 1 | Earth Impact Database
Sudbury          | CA | 130   | 1 | Earth Impact Database
Popigai          | RU | 100   | 1 | Earth Impact Database
Manicouagan      | CA | 100   | 1 | Earth Impact Database
Acraman          | AU | 90    | 1 | Earth Impact Database
Chesapeake Bay   | US | 85    | 1 | Earth Impact Database
Morokweng        | ZA | 70    | 1 | Earth Impact Database
Kara             | RU | 65    | 1 | Earth Impact Database
Beaverhead       | US | 60    | 1 | Earth Impact Database
Tookoonooka      | AU | 55    | 1 | Earth Impact Database
Charlevoix       | CA | 54    | 1 | Earth Impact Database
Siljan           | SE | 52    | 1 | Earth Impact Database
Kara-Kul         | TJ | 52    | 1 | Earth Impact Database
Montagnais       | CA | 45    | 1 | Earth Impact Database
Araguainha       | BR | 40    | 1 | Earth Impact Database
Mjolnir          | NO | 40    | 1 | Earth Impact Database
Puchezh-Katunki  | RU | 40    | 1 | Earth Impact Database
Saint Martin     | CA | 40    | 1 | Earth Impact Database
Woodleigh        | AU | 40    | 1 | Earth Impact Database
Carswell         | CA | 39    | 1 | Earth Impact Database
Clearwater West  | CA | 36    | 1 | Earth Impact Database
Manson           | US | 35    | 1 | Earth Impact Database
Slate Islands    | CA | 30    | 1 | Earth Impact Database
Yarrabubba       | AU | 30    | 1 | Earth Impact Database
Shoemaker        | AU | 30    | 1 | Earth Impact Database
Keurusselka      | FI | 30    | 1 | Earth Impact Database
Mistastin        | CA | 28    | 1 | Earth Impact Database
Clearwater East  | CA | 26    | 1 | Earth Impact Database
Kamensk          | RU | 25    | 1 | Earth Impact Database
Steen River      | CA | 25    | 1 | Earth Impact Database
Strangways       | AU | 25    | 1 | Earth Impact Database
Tunnunik         | CA | 25    | 1 | Earth Impact Database
Boltysh          | UA | 24    | 1 | Earth Impact Database
Nordlinger Ries  | DE | 24    | 1 | Earth Impact Database
Haughton         | CA | 23    | 1 | Earth Impact Database
Lappajarvi       | FI | 23    | 1 | Earth Impact Database
Rochechouart     | FR | 23    | 1 | Earth Impact Database
Gosses Bluff     | AU | 22    | 1 | Earth Impact Database
Amelia Creek     | AU | 20    | 1 | Earth Impact Database
Logancha         | RU | 20    | 1 | Earth Impact Database
Obolon           | UA | 20    | 1 | Earth Impact Database
Dellen           | SE | 19    | 1 | Earth Impact Database
Glikson          | AU | 19    | 1 | Earth Impact Database
El'gygytgyn      | RU | 18    | 1 | Earth Impact Database
Lawn Hill        | AU | 18    | 1 | Earth Impact Database
Oasis            | LY | 18    | 1 | Earth Impact Database
Ames             | US | 16    | 1 | Earth Impact Database
Suavjarvi        | RU | 16    | 1 | Earth Impact Database
Kaluga           | RU | 15    | 1 | Earth Impact Database
Logoisk          | BY | 15    | 1 | Earth Impact Database
Gweni-Fada       | TD | 14    | 1 | Earth Impact Database
Janisjarvi       | RU | 14    | 1 | Earth Impact Database
Zhamanshin       | KZ | 14    | 1 | Earth Impact Database
Deep Bay         | CA | 13    | 1 | Earth Impact Database
Kentland         | US | 13    | 1 | Earth Impact Database
Sierra Madera    | US | 13    | 1 | Earth Impact Database
Spider           | AU | 13    | 1 | Earth Impact Database
Marquez          | US | 12.7  | 1 | Earth Impact Database
Aorounga         | TD | 12.6  | 1 | Earth Impact Database
Nicholson        | CA | 12.5  | 1 | Earth Impact Database
Avak             | US | 12    | 1 | Earth Impact Database
Serra da Cangalha| BR | 12    | 1 | Earth Impact Database
Vargeao Dome     | BR | 12    | 1 | Earth Impact Database
Wells Creek      | US | 12    | 1 | Earth Impact Database
Yallalie         | AU | 12    | 1 | Earth Impact Database
Dhala            | IN | 11    | 1 | Earth Impact Database
Ternovka         | UA | 11    | 1 | Earth Impact Database
Bosumtwi         | GH | 10.5  | 1 | Earth Impact Database
Eagle Butte      | CA | 10    | 1 | Earth Impact Database
Flaxman          | AU | 10    | 1 | Earth Impact Database
Karla            | RU | 10    | 1 | Earth Impact Database
Kelly West       | AU | 10    | 1 | Earth Impact Database
Paasselka        | FI | 10    | 1 | Earth Impact Database
Ramgarh          | IN | 10    | 1 | confirmed 2020
Santa Marta      | BR | 10    | 1 | Earth Impact Database
Upheaval Dome    | US | 10    | 1 | Earth Impact Database
Vista Alegre     | BR | 9.5   | 1 | Earth Impact Database
Connolly Basin   | AU | 9     | 1 | Earth Impact Database
Lumparn          | FI | 9     | 1 | Earth Impact Database
Mien             | SE | 9     | 1 | Earth Impact Database
Ragozinka        | RU | 9     | 1 | Earth Impact Database
Red Wing         | US | 9     | 1 | Earth Impact Database
Calvin           | US | 8.5   | 1 | Earth Impact Database
Crawford         | AU | 8.5   | 1 | Earth Impact Database
Ilyinets         | UA | 8.5   | 1 | Earth Impact Database
Beyenchime-Salaatin | RU | 8  | 1 | Earth Impact Database
Elbow            | CA | 8     | 1 | Earth Impact Database
Glover Bluff     | US | 8     | 1 | Earth Impact Database
Lac Couture      | CA | 8     | 1 | Earth Impact Database
Lac La Moinerie  | CA | 8     | 1 | Earth Impact Database
Neugrund         | EE | 8     | 1 | Earth Impact Database
Serpent Mound    | US | 8     | 1 | Earth Impact Database
Vepriai          | LT | 8     | 1 | Earth Impact Database
Lockne           | SE | 7.5   | 1 | Earth Impact Database
Matt Wilson      | AU | 7.5   | 1 | Earth Impact Database
Wanapitei        | CA | 7.5   | 1 | Earth Impact Database
Cloud Creek      | US | 7     | 1 | Earth Impact Database
Crooked Creek    | US | 7     | 1 | Earth Impact Database
Piccaninny       | AU | 7     | 1 | Earth Impact Database
Soderfjarden     | FI | 6.6   | 1 | Earth Impact Database
Decaturville     | US | 6     | 1 | Earth Impact Database
Foelsche         | AU | 6     | 1 | Earth Impact Database
Kursk            | RU | 6     | 1 | Earth Impact Database
Middlesboro      | US | 6     | 1 | Earth Impact Database
Pilot            | CA | 6     | 1 | Earth Impact Database
Rock Elm         | US | 6     | 1 | Earth Impact Database
Saaksjarvi       | FI | 6     | 1 | Earth Impact Database
Tin Bider        | DZ | 6     | 1 | Earth Impact Database
Chiyli           | KZ | 5.5   | 1 | Earth Impact Database
Jebel Waqf as Suwwan | JO | 5.5 | 1 | Earth Impact Database
Gardnos          | NO | 5     | 1 | Earth Impact Database
Mizarai          | LT | 5     | 1 | Earth Impact Database
Goat Paddock     | AU | 5.1   | 1 | Earth Impact Database
Dobele           | LV | 4.5   | 1 | Earth Impact Database
Riachao Ring     | BR | 4.5   | 1 | Earth Impact Database
Gow              | CA | 4     | 1 | Earth Impact Database
Ile Rouleau      | CA | 4     | 1 | Earth Impact Database
Kardla           | EE | 4     | 1 | Earth Impact Database
Mount Toondina   | AU | 4     | 1 | Earth Impact Database
Suvasvesi North  | FI | 4     | 1 | Earth Impact Database
Brent            | CA | 3.8   | 1 | Earth Impact Database
Flynn Creek      | US | 3.8   | 1 | Earth Impact Database
Steinheim        | DE | 3.8   | 1 | Earth Impact Database
Ouarkziz         | DZ | 3.5   | 1 | Earth Impact Database
Pingualuit       | CA | 3.44  | 1 | Earth Impact Database
Newporte         | US | 3.2   | 1 | Earth Impact Database
Zapadnaya        | UA | 3.2   | 1 | Earth Impact Database
Granby           | SE | 3     | 1 | Earth Impact Database
Gusev            | RU | 3     | 1 | Earth Impact Database
Shunak           | KZ | 2.8   | 1 | Earth Impact Database
Ritland          | NO | 2.7   | 1 | Earth Impact Database
Rotmistrovka     | UA | 2.7   | 1 | Earth Impact Database
Roter Kamm       | NA | 2.5   | 1 | Earth Impact Database
West Hawk        | CA | 2.44  | 1 | Earth Impact Database
Holleford        | CA | 2.35  | 1 | Earth Impact Database
BP Structure     | LY | 2     | 1 | Earth Impact Database
Tvaren           | SE | 2     | 1 | Earth Impact Database
Tenoumer         | MR | 1.9   | 1 | Earth Impact Database
Yilan            | CN | 1.85  | 1 | confirmed 2021
Lonar            | IN | 1.83  | 1 | Earth Impact Database
Xiuyan           | CN | 1.8   | 1 | Earth Impact Database
Talemzane        | DZ | 1.75  | 1 | Earth Impact Database
Liverpool        | AU | 1.6   | 1 | Earth Impact Database
Barringer (Meteor)| US | 1.19 | 1 | Earth Impact Database
Tswaing          | ZA | 1.13  | 1 | Earth Impact Database
Wolfe Creek      | AU | 0.875 | 1 | Earth Impact Database
Kalkkop          | ZA | 0.64  | 1 | Earth Impact Database
Monturaqui       | CL | 0.46  | 1 | Earth Impact Database
Amguid           | DZ | 0.45  | 1 | Earth Impact Database
Aouelloul        | MR | 0.39  | 1 | Earth Impact Database
Macha            | RU | 0.3   | 5 | Earth Impact Database
Hickman          | AU | 0.26  | 1 | Earth Impact Database
Boxhole          | AU | 0.17  | 1 | Earth Impact Database
Odessa           | US | 0.168 | 5 | Earth Impact Database
Henbury          | AU | 0.157 | 13 | Earth Impact Database; Britannica
Wabar            | SA | 0.116 | 3 | Earth Impact Database
Kaali            | EE | 0.11  | 9 | Earth Impact Database
Morasko          | PL | 0.1   | 7 | Earth Impact Database
Ilumetsa         | EE | 0.08  | 2 | Earth Impact Database
Veevers          | AU | 0.08  | 1 | Earth Impact Database
Sobolev          | RU | 0.053 | 1 | Earth Impact Database
Campo del Cielo  | AR | 0.05  | 26 | Earth Impact Database
Kamil            | EG | 0.045 | 1 | Earth Impact Database
Whitecourt       | CA | 0.036 | 1 | Earth Impact Database
Sikhote-Alin     | RU | 0.027 | 122 | Impact Earth database (Krinov)
Dalgaranga       | AU | 0.024 | 1 | Earth Impact Database
Haviland         | US | 0.015 | 1 | Earth Impact Database
Carancas         | PE | 0.014 | 1 | fall of 2007
"""

# Caves: by surveyed length (km). Surveys grow every year; the figures are those published
# around the year given. A cave under a border has a row for each country.
CAVES = """
Mammoth Cave System, Kentucky    | US | 686 | survey 2023
Sistema Ox Bel Ha, Quintana Roo  | MX | 497 | survey 2024
Shuanghedong, Guizhou            | CN | 418 | survey 2024
Sistema Sac Actun, Quintana Roo  | MX | 386 | survey 2024
Jewel Cave, South Dakota         | US | 354 | survey 2024
Wind Cave, South Dakota          | US | 266 | survey 2024
Optymistychna, Ternopil          | UA | 265 | survey 2024
Lechuguilla Cave, New Mexico     | US | 243 | survey 2023
Clearwater Cave System, Sarawak  | MY | 242 | survey 2023
Hölloch, Schwyz                  | CH | 207 | survey 2021
Sistema del Alto Tejuelo, Cantabria | ES | 206 | survey 2024
Fisher Ridge Cave System, Ky.    | US | 201 | survey 2020
Siebenhengste-Hohgant, Bern      | CH | 160 | survey 2020
Schönberg-Höhlensystem, Austria  | AT | 156 | survey 2020
Sistema del Mortillano, Cantabria | ES | 130 | survey 2013
Ozerna, Ternopil                 | UA | 128 | survey 2015
Bullita Cave System, N. Territory| AU | 120 | survey 2020
Reseau Felix Trombe, Pyrenees    | FR | 117 | survey 2024
Toca da Boa Vista, Bahia         | BR | 114 | survey 2020
Hirlatzhöhle, Upper Austria      | AT | 113 | survey 2020
Sistema Ojo Guareña, Burgos      | ES | 110 | survey 2009
Sistema Purificación, Tamaulipas | MX | 95  | survey 2020
Zolushka, Moldova-Ukraine        | MD | 92  | survey 2020
Zolushka, Moldova-Ukraine        | UA | 92  | survey 2020
Sistema Huautla, Oaxaca          | MX | 90  | survey 2020
Three Counties System, England   | GB | 87  | survey 2020
Friars Hole Cave System, W. Va.  | US | 80  | survey 2020
Gouffre Pierre Saint-Martin      | FR | 80  | survey 2020
Gouffre Pierre Saint-Martin      | ES | 80  | survey 2020
Bulmer Cavern, Nelson            | NZ | 74  | survey 2020
Cova des Pas de Vallgornera      | ES | 74  | survey 2020
Ogof Draenen, Wales              | GB | 70  | survey 2020
Botovskaya Cave, Irkutsk         | RU | 69  | survey 2020
Dachstein-Mammuthöhle, Austria   | AT | 67  | survey 2020
Kazumura Cave, Hawaii            | US | 66  | survey 2020
Organ Cave, West Virginia        | US | 64  | survey 2020
Complesso del Monte Corchia      | IT | 60  | survey 2020
Bolshaya Oreshnaya, Krasnoyarsk  | RU | 58  | survey 2020
Kap-Kutan, Lebap                 | TM | 57  | survey 2020
Mamo Kananda, Southern Highlands | PG | 54  | survey 2020
Ogof Ffynnon Ddu, Wales          | GB | 50  | survey 2020
Carlsbad Cavern, New Mexico      | US | 50  | survey 2020
Gran Caverna de Santo Tomás      | CU | 46  | survey 2020
Eisriesenwelt, Salzburg          | AT | 42  | survey 2020
Demänová Cave System, Slovakia   | SK | 41  | survey 2020
Jenolan Caves, New South Wales   | AU | 40  | survey 2020
Gouffre de Padirac, Lot          | FR | 40  | survey 2020
Toca da Barriguda, Bahia         | BR | 34  | survey 2020
Krem Liat Prah, Meghalaya        | IN | 34  | survey 2018
Atea Kananda, Southern Highlands | PG | 34  | survey 2020
Old Homestead Cave, W. Australia | AU | 30  | survey 2020
Grotte di Frasassi, Marche       | IT | 30  | survey 2020
Baradla-Domica, Aggtelek         | HU | 24  | survey 2010
Baradla-Domica, Aggtelek         | SK | 24  | survey 2010
Krem Puri, Meghalaya             | IN | 25  | survey 2016
Postojna Cave                    | SI | 24  | survey 2020
Tjoarvekrajgge, Nordland         | NO | 24  | survey 2020
Exit Cave, Tasmania              | AU | 24  | survey 2020
Castleguard Cave, Alberta        | CA | 21  | survey 2020
Cueva del Viento, Tenerife       | ES | 19  | survey 2020
Dan yr Ogof, Wales               | GB | 17  | survey 2020
Poulnagollum, Clare              | IE | 15  | survey 2010
Sof Omar, Bale                   | ET | 15  | survey 2020
Akiyoshi-do, Yamaguchi           | JP | 10  | survey 2020
Tham Luang, Chiang Rai           | TH | 10  | survey 2020
Cueva del Guácharo, Monagas      | VE | 10  | survey 2020
Hang Son Doong, Quang Binh       | VN | 9   | survey 2020
Phong Nha Cave, Quang Binh       | VN | 8   | survey 2020
Skocjan Caves                    | SI | 6   | survey 2020
Kungur Ice Cave, Perm            | RU | 6   | survey 2020
Sistema del Gándara, Cantabria   | ES | 100 | survey 2009
Sistema Hayal de Ponata, Burgos  | ES | 90  | survey 2024
Blue Spring Cave, Tennessee      | US | 65  | survey 2020
Lamprechtsofen, Salzburg         | AT | 60  | survey 2020
Grotte de Saint-Marcel, Ardeche  | FR | 57  | survey 2020
Pestera Vantului, Bihor          | RO | 52  | survey 2020
Crevice Cave, Missouri           | US | 45  | survey 2020
Cumberland Caverns, Tennessee    | US | 44  | survey 2020
Amaterska Cave, Moravia          | CZ | 35  | survey 2020
Sistema Cheve, Oaxaca            | MX | 26  | survey 2020
Wielka Sniezna, Tatra            | PL | 24  | survey 2010
Puerto Princesa Underground River | PH | 24  | survey 2020
Mystery Cave, Minnesota          | US | 21  | survey 2020
Riesending-Schachthöhle, Bavaria | DE | 20  | survey 2020
Win-Timdouine, Atlas             | MA | 18  | survey 2010
Rhar Bou Ma'za, Tlemcen          | DZ | 18  | survey 2010
Duhlata, Vitosha                 | BG | 18  | survey 2010
Gaping Gill System, Yorkshire    | GB | 17  | survey 2020
Rio Camuy Caves                  | PR | 17  | survey 2020
Gruta do Padre, Bahia            | BR | 16  | survey 2020
Krubera Cave, Abkhazia           | GE | 16  | survey 2020
Lapa do Angélica, Goiás          | BR | 14  | survey 2020
Leviathan Cave, Chyulu Hills     | KE | 12  | survey 2020
Marble Arch Caves, Fermanagh     | GB | 11  | survey 2020
Malham Cave, Mount Sodom         | IL | 10  | survey 2019
Jeita Grotto                     | LB | 9   | survey 2020
Manjanggul, Jeju                 | KR | 7   | survey 2020
Vjetrenica, Herzegovina          | BA | 7   | survey 2020
Tham Kong Lo, Khammouane         | LA | 7   | survey 2020
Nakimu Caves, British Columbia   | CA | 6   | survey 2020
Cocklebiddy Cave, W. Australia   | AU | 6   | survey 2020
Cueva Charles Brewer, Bolivar    | VE | 5   | survey 2020
Actun Tunichil Muknal, Cayo      | BZ | 5   | survey 2020
Lummelunda Cave, Gotland         | SE | 4   | survey 2020
Grotte di Castellana, Apulia     | IT | 3   | survey 2020
Belum Caves, Andhra Pradesh      | IN | 3   | survey 2020
Surtshellir, Borgarfjordur       | IS | 2   | survey 2020
"""
